#! --level Level_snow_020 --data-dir @tmpdir --seed 2 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_020 --stars 3): a win with 3 stars and 2 coins in 8 actions, 23.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 45° left, 18 × 20 px
drag 401 462 139 728 18
frames 142
# 2. flick 35° right, 1 × 30 px
drag 253 571 287 620 1
frames 111
# 3. push 1° right, 22 × 23 px
drag 265 327 275 863 22
frames 420
# 4. push 3° left, 26 × 7 px
drag 275 499 265 692 26
frames 140
# 5. flick 2° left, 3 × 81 px
drag 277 434 263 757 3
frames 15
# 6. tap to stop
tap 270 595
frames 103
# 7. flick 2° left, 3 × 62 px
drag 273 472 267 718 3
frames 320
# 8. flick 3° right, 1 × 95 px
drag 266 500 274 690 1
frames 74
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow19
#> {"value": {"eatStars": 3, "status": 2}}
