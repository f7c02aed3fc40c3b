#! --level Level_snow_004 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_004 --stars 3): a win with 3 stars and 2 coins in 5 actions, 25.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 16° right, 4 × 64 px
drag 225 441 315 749 4
frames 362
# 2. push 94° left, 35 × 18 px
drag 517 614 23 576 27
frames 215
# 3. push 8° left, 18 × 19 px
drag 295 415 245 776 18
frames 420
# 4. push 36° right, 10 × 19 px
drag 209 512 331 678 10
frames 404
# 5. flick 5° right, 2 × 61 px
drag 261 504 279 686 2
frames 51
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow3
#> {"value": {"eatStars": 3, "status": 2}}
