#! --level Level_meadow_019 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_019 --stars 1): a win with 1 stars and 1 coins in 2 actions, 6.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 22° right, 16 × 21 px
drag 204 431 336 759 16
frames 130
# 2. flick 12° left, 1 × 46 px
drag 279 550 261 640 1
frames 245
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow18
#> {"value": {"eatStars": 1, "status": 2}}
