#! --level Level_snow_014 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_014 --stars 3): a win with 3 stars and 2 coins in 7 actions, 29.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 35° left, 18 × 20 px
drag 378 443 162 747 18
frames 142
# 2. flick 12° right, 4 × 54 px
drag 242 462 298 728 4
frames 348
# 3. flick 5° left, 4 × 75 px
drag 286 408 254 783 4
frames 131
# 4. push 174° right, 39 × 10 px
drag 249 787 291 404 39
frames 420
# 5. push 2° left, 14 × 22 px
drag 277 429 263 761 14
frames 420
# 6. push 96° right, 28 × 15 px
drag 48 619 492 571 28
frames 100
# 7. flick 3° right, 1 × 95 px
drag 266 500 274 690 1
frames 74
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow13
#> {"value": {"eatStars": 3, "status": 2}}
