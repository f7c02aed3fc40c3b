#! --level Level_meadow_018 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_018 --stars 1): a win with 1 stars and 3 coins in 3 actions, 8.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 0°, 4 × 78 px
drag 270 400 270 791 4
frames 237
# 3. flick 14° right, 1 × 91 px
drag 248 507 292 684 1
frames 107
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow17
#> {"value": {"eatStars": 1, "status": 2}}
