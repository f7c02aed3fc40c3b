#! --level Level_desert_013 --data-dir @tmpdir --seed 20 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_013 --stars 3): a win with 3 stars and 3 coins in 8 actions, 6.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° right, 4 × 33 px
drag 267 512 273 678 4
frames 48
# 2. flick 12° right, 2 × 33 px
drag 260 547 280 643 2
frames 5
# 3. tap to stop
tap 270 595
frames 29
# 4. flick 9° left, 1 × 48 px
drag 278 547 262 643 1
frames 126
# 5. push 2° left, 6 × 7 px
drag 271 570 269 621 6
frames 31
# 6. flick 62° left, 3 × 36 px
drag 334 561 206 629 3
frames 40
# 7. push 11° right, 31 × 12 px
drag 232 403 308 788 31
frames 7
# 8. flick 13° left, 2 × 72 px
drag 295 491 245 700 2
frames 50
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_desert12
#> {"value": {"eatStars": 3, "status": 2}}
