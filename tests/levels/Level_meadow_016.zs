#! --level Level_meadow_016 --data-dir @tmpdir --seed 5 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_016 --stars 3): a win with 3 stars and 3 coins in 3 actions, 3.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 3° left, 5 × 45 px
drag 276 461 264 730 5
frames 73
# 2. flick 16° right, 3 × 79 px
drag 225 443 315 747 3
frames 78
# 3. flick 4° right, 4 × 75 px
drag 256 409 284 782 4
frames 63
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow15
#> {"value": {"eatStars": 3, "status": 2}}
