#! --level Level_desert_018 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_018 --stars 3): a win with 3 stars and 4 coins in 6 actions, 19.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 8° left, 1 × 30 px
drag 274 566 266 625 1
frames 344
# 3. flick 33° left, 5 × 34 px
drag 325 510 215 681 5
frames 86
# 4. push 8° right, 11 × 20 px
drag 253 477 287 714 11
frames 54
# 5. push 44° right, 30 × 17 px
drag 85 402 455 788 30
frames 420
# 6. flick 22° right, 4 × 40 px
drag 233 503 307 688 4
frames 54
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert17
#> {"value": {"eatStars": 3, "status": 2}}
