#! --level Level_meadow_020 --data-dir @tmpdir --seed 3 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_020 --stars 3): a win with 3 stars and 2 coins in 6 actions, 11.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 7° right, 4 × 35 px
drag 259 509 281 682 4
frames 87
# 2. push 61° right, 19 × 8 px
drag 197 555 343 636 19
frames 328
# 3. push 6° right, 7 × 23 px
drag 261 505 279 685 7
frames 72
# 4. flick 9° left, 2 × 43 px
drag 280 532 260 658 2
frames 30
# 5. push 37° right, 17 × 23 px
drag 149 431 391 759 17
frames 53
# 6. flick 17° right, 4 × 99 px
drag 196 359 344 831 4
frames 48
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow19
#> {"value": {"eatStars": 3, "status": 2}}
