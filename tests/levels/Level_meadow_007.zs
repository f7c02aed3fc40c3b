#! --level Level_meadow_007 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_007 --stars 3): a win with 3 stars and 4 coins in 6 actions, 13.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 3° left, 1 × 41 px
drag 272 554 268 636 1
frames 116
# 2. flick 1° left, 1 × 35 px
drag 271 560 269 630 1
frames 420
# 3. push 52° right, 38 × 20 px
drag 29 404 511 786 30
frames 94
# 4. flick 10° left, 4 × 41 px
drag 288 495 252 696 4
frames 11
# 5. flick 20° left, 5 × 73 px
drag 345 391 195 800 5
frames 51
# 6. flick 3° right, 5 × 37 px
drag 264 483 276 707 5
frames 52
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_meadow6
#> {"value": {"eatStars": 3, "status": 2}}
