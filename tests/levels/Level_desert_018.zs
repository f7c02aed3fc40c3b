#! --level Level_desert_018 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_018 --stars 3): a win with 3 stars and 1 coins in 5 actions, 23.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 8° left, 1 × 30 px
drag 274 566 266 625 1
frames 420
# 3. push 141° right, 9 × 23 px
drag 198 684 342 506 9
frames 397
# 4. push 55° right, 30 × 17 px
drag 57 447 483 744 30
frames 285
# 5. flick 1° right, 5 × 90 px
drag 265 325 275 866 5
frames 87
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_desert17
#> {"value": {"eatStars": 3, "status": 2}}
