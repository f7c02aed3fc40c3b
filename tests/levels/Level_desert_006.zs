#! --level Level_desert_006 --data-dir @tmpdir --seed 2 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_006 --stars 3): a win with 3 stars and 2 coins in 6 actions, 30.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 4° left, 3 × 61 px
drag 279 473 261 717 3
frames 420
# 2. push 42° right, 34 × 14 px
drag 109 416 431 775 34
frames 377
# 3. push 1° left, 9 × 23 px
drag 271 482 269 708 9
frames 407
# 4. flick 13° right, 4 × 68 px
drag 233 430 307 761 4
frames 103
# 5. flick 2° right, 2 × 85 px
drag 265 468 275 722 2
frames 403
# 6. flick 0°, 4 × 46 px
drag 269 479 271 711 4
frames 62
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_desert5
#> {"value": {"eatStars": 3, "status": 2}}
