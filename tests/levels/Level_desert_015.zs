#! --level Level_desert_015 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_015 --stars 3): a win with 3 stars and 3 coins in 5 actions, 16.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 8° left, 1 × 30 px
drag 274 566 266 625 1
frames 186
# 3. push 31° left, 28 × 18 px
drag 405 371 135 819 28
frames 385
# 4. flick 170° left, 1 × 68 px
drag 282 662 258 528 1
frames 70
# 5. flick 1° right, 3 × 91 px
drag 267 412 273 778 3
frames 121
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_desert14
#> {"value": {"eatStars": 3, "status": 2}}
