#! --level Level_meadow_020 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_020 --stars 3): a win with 2 stars and 0 coins in 6 actions, 7.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 9° right, 1 × 62 px
drag 261 534 279 657 1
frames 138
# 2. flick 2° left, 4 × 34 px
drag 273 511 267 680 4
frames 75
# 3. flick 8° left, 3 × 46 px
drag 282 504 258 687 3
frames 98
# 4. push 70° right, 19 × 20 px
drag 80 525 460 665 19
frames 1
# 5. push 21° left, 39 × 9 px
drag 332 430 208 760 39
frames 1
# 6. flick 11° left, 1 × 99 px
drag 289 498 251 692 1
frames 43
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow19
#> {"value": {"eatStars": 2, "status": 2}}
