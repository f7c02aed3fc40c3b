#! --level Level_meadow_010 --data-dir @tmpdir --seed 4 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_010 --stars 3): a win with 3 stars and 1 coins in 6 actions, 20.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 8° right, 33 × 10 px
drag 246 432 294 759 33
frames 420
# 2. flick 33° right, 1 × 28 px
drag 254 572 286 619 1
frames 420
# 3. push 78° left, 22 × 23 px
drag 509 543 31 648 20
frames 188
# 4. flick 8° right, 4 × 71 px
drag 245 419 295 771 4
frames 65
# 5. flick 11° left, 2 × 67 px
drag 289 496 251 694 2
frames 15
# 6. flick 14° left, 2 × 63 px
drag 292 504 248 686 2
frames 37
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow9
#> {"value": {"eatStars": 3, "status": 2}}
