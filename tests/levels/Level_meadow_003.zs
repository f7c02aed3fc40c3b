#! --level Level_meadow_003 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_003 --stars 3): a win with 2 stars and 5 coins in 3 actions, 8.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 5° left, 1 × 42 px
drag 273 554 267 637 1
frames 420
# 2. push 40° right, 34 × 24 px
drag 28 303 512 887 30
frames 19
# 3. flick 8° left, 2 × 79 px
drag 287 478 253 712 2
frames 44
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_meadow2
#> {"value": {"eatStars": 2, "status": 2}}
