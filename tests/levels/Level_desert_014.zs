#! --level Level_desert_014 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_014 --stars 3): a win with 3 stars and 6 coins in 8 actions, 14.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 6° right, 2 × 49 px
drag 263 522 277 668 2
frames 131
# 3. flick 6° left, 2 × 29 px
drag 275 552 265 638 2
frames 38
# 4. flick 31° right, 2 × 31 px
drag 246 555 294 635 2
frames 147
# 5. flick 76° right, 1 × 46 px
drag 225 584 315 606 1
frames 47
# 6. push 34° left, 30 × 22 px
drag 462 313 78 878 30
frames 48
# 7. push 6° right, 39 × 12 px
drag 243 356 297 835 39
frames 116
# 8. flick 4° left, 1 × 29 px
drag 272 566 268 624 1
frames 103
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 6}
prefs get level_data_desert13
#> {"value": {"eatStars": 3, "status": 2}}
