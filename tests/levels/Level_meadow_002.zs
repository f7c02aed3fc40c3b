#! --level Level_meadow_002 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_002 --stars 1): a win with 1 stars and 2 coins in 2 actions, 9.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 420
# 2. flick 3° right, 2 × 81 px
drag 263 475 277 716 2
frames 120
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow1
#> {"value": {"eatStars": 1, "status": 2}}
