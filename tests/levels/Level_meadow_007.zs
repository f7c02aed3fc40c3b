#! --level Level_meadow_007 --data-dir @tmpdir --seed 7 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_007 --stars 3): a win with 3 stars and 3 coins in 2 actions, 8.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 5° left, 4 × 36 px
drag 277 507 263 684 4
frames 420
# 2. flick 0°, 1 × 73 px
drag 270 522 270 668 1
frames 85
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow6
#> {"value": {"eatStars": 3, "status": 2}}
