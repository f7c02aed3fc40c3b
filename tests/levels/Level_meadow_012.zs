#! --level Level_meadow_012 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_012 --stars 3): a win with 3 stars and 2 coins in 7 actions, 27.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 4° left, 3 × 61 px
drag 279 473 261 717 3
frames 420
# 2. push 83° left, 38 × 16 px
drag 511 565 29 626 30
frames 15
# 3. flick 139° left, 2 × 83 px
drag 352 690 188 500 2
frames 109
# 4. push 49° left, 35 × 12 px
drag 434 453 106 738 35
frames 211
# 5. flick 23° right, 3 × 56 px
drag 226 492 314 698 3
frames 341
# 6. flick 14° left, 2 × 35 px
drag 282 545 258 646 2
frames 335
# 7. flick 3° right, 5 × 37 px
drag 264 483 276 707 5
frames 87
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow11
#> {"value": {"eatStars": 3, "status": 2}}
