#! --level Level_desert_003 --data-dir @tmpdir --seed 2 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_003 --stars 3): a win with 3 stars and 3 coins in 7 actions, 17.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. push 45° left, 29 × 20 px
drag 482 381 58 809 29
frames 251
# 3. flick 6° right, 3 × 28 px
drag 264 540 276 650 3
frames 150
# 4. flick 73° right, 4 × 61 px
drag 125 550 415 641 4
frames 149
# 5. push 62° left, 37 × 24 px
drag 511 466 29 725 22
frames 95
# 6. flick 19° right, 1 × 69 px
drag 248 530 292 660 1
frames 89
# 7. flick 8° right, 3 × 81 px
drag 246 434 294 756 3
frames 55
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_desert2
#> {"value": {"eatStars": 3, "status": 2}}
