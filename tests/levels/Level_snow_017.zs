#! --level Level_snow_017 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_017 --stars 3): a win with 3 stars and 2 coins in 8 actions, 27.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 10° left, 4 × 33 px
drag 284 513 256 677 4
frames 269
# 2. flick 73° right, 1 × 29 px
drag 242 587 298 604 1
frames 31
# 3. push 17° left, 27 × 22 px
drag 360 306 180 885 27
frames 277
# 4. flick 180° right, 3 × 32 px
drag 270 660 270 531 3
frames 49
# 5. flick 3° left, 4 × 96 px
drag 281 355 259 835 4
frames 95
# 6. flick 12° left, 2 × 78 px
drag 294 480 246 710 2
frames 395
# 7. push 33° right, 26 × 7 px
drag 215 512 325 679 26
frames 398
# 8. flick 8° left, 3 × 77 px
drag 292 443 248 748 3
frames 67
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow16
#> {"value": {"eatStars": 3, "status": 2}}
