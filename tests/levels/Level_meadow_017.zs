#! --level Level_meadow_017 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_017 --stars 1): a win with 1 stars and 0 coins in 2 actions, 8.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 4° left, 3 × 61 px
drag 279 473 261 717 3
frames 420
# 2. flick 6° right, 2 × 49 px
drag 263 522 277 668 2
frames 84
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow16
#> {"value": {"eatStars": 1, "status": 2}}
