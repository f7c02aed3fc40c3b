#! --level Level_desert_016 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_016 --stars 3): a win with 3 stars and 6 coins in 7 actions, 31.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. push 24° right, 13 × 12 px
drag 235 516 305 674 13
frames 403
# 3. push 26° right, 24 × 14 px
drag 190 434 350 756 24
frames 420
# 4. push 64° left, 30 × 14 px
drag 471 496 69 694 30
frames 143
# 5. flick 81° right, 1 × 58 px
drag 212 586 328 605 1
frames 420
# 6. flick 30° left, 3 × 40 px
drag 310 526 230 664 3
frames 163
# 7. flick 5° right, 2 × 71 px
drag 261 488 279 702 2
frames 105
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 6}
prefs get level_data_desert15
#> {"value": {"eatStars": 3, "status": 2}}
