#! --level Level_meadow_002 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_002 --stars 3): a win with 3 stars and 3 coins in 4 actions, 16.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 21° left, 3 × 32 px
drag 293 536 247 654 3
frames 370
# 3. flick 38° right, 3 × 67 px
drag 187 490 353 700 3
frames 420
# 4. flick 4° right, 1 × 47 px
drag 267 548 273 642 1
frames 41
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow1
#> {"value": {"eatStars": 3, "status": 2}}
