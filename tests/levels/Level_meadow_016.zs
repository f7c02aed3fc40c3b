#! --level Level_meadow_016 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_016 --stars 3): a win with 3 stars and 6 coins in 7 actions, 14.1 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 0°, 8 × 11 px
drag 270 545 270 646 8
frames 84
# 2. flick 3° left, 5 × 53 px
drag 279 435 261 755 5
frames 53
# 3. flick 5° left, 2 × 28 px
drag 273 554 267 637 2
frames 41
# 4. flick 14° right, 5 × 55 px
drag 231 435 309 755 5
frames 192
# 5. push 3° right, 13 × 15 px
drag 264 491 276 699 13
frames 34
# 6. flick 13° right, 2 × 36 px
drag 258 543 282 647 2
frames 343
# 7. flick 6° right, 3 × 72 px
drag 255 451 285 739 3
frames 47
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 6}
prefs get level_data_meadow15
#> {"value": {"eatStars": 3, "status": 2}}
