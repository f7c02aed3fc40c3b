#! --level Level_meadow_008 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_008 --stars 2): a win with 2 stars and 0 coins in 3 actions, 9.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 420
# 2. flick 16° right, 2 × 46 px
drag 251 528 289 662 2
frames 103
# 3. flick 13° left, 1 × 35 px
drag 278 561 262 630 1
frames 59
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow7
#> {"value": {"eatStars": 2, "status": 2}}
