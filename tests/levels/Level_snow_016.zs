#! --level Level_snow_016 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_016 --stars 3): a win with 3 stars and 0 coins in 4 actions, 17.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 50° right, 4 × 33 px
drag 206 542 334 648 4
frames 420
# 2. flick 3° right, 4 × 84 px
drag 260 385 280 806 4
frames 420
# 3. flick 1° right, 4 × 85 px
drag 265 382 275 809 4
frames 101
# 4. flick 4° left, 4 × 93 px
drag 284 364 256 826 4
frames 52
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_snow15
#> {"value": {"eatStars": 3, "status": 2}}
