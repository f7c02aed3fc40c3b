#! --level Level_snow_012 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_012 --stars 3): a win with 2 stars and 3 coins in 6 actions, 20.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 22° right, 16 × 21 px
drag 204 431 336 759 16
frames 130
# 2. flick 36° left, 4 × 43 px
drag 333 508 207 683 4
frames 420
# 3. flick 11° right, 1 × 82 px
drag 255 515 285 675 1
frames 94
# 4. push 4° left, 18 × 8 px
drag 276 520 264 670 18
frames 149
# 5. flick 29° left, 1 × 96 px
drag 316 512 224 679 1
frames 240
# 6. flick 30° right, 1 × 48 px
drag 246 553 294 637 1
frames 136
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow11
#> {"value": {"eatStars": 2, "status": 2}}
