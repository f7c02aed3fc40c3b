#! --level Level_desert_005 --data-dir @tmpdir --seed 3 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_005 --stars 3): a win with 3 stars and 5 coins in 7 actions, 31.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 9° right, 4 × 35 px
drag 257 509 283 681 4
frames 87
# 2. push 17° left, 38 × 16 px
drag 359 303 181 887 38
frames 420
# 3. push 12° right, 22 × 20 px
drag 222 368 318 822 22
frames 237
# 4. flick 84° left, 2 × 71 px
drag 377 584 163 606 2
frames 420
# 5. push 60° right, 23 × 17 px
drag 89 489 451 702 23
frames 420
# 6. flick 9° left, 4 × 49 px
drag 289 475 251 715 4
frames 116
# 7. flick 5° left, 4 × 79 px
drag 288 399 252 791 4
frames 68
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_desert4
#> {"value": {"eatStars": 3, "status": 2}}
