#! --level Level_snow_007 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_007 --stars 3): a win with 3 stars and 1 coins in 4 actions, 20.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. push 42° right, 34 × 14 px
drag 109 416 431 775 34
frames 420
# 3. push 38° left, 26 × 13 px
drag 381 452 159 738 26
frames 420
# 4. push 8° right, 35 × 12 px
drag 241 389 299 801 35
frames 124
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow6
#> {"value": {"eatStars": 3, "status": 2}}
