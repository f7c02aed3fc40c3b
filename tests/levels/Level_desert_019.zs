#! --level Level_desert_019 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_019 --stars 3): a win with 3 stars and 6 coins in 8 actions, 19.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 8° left, 1 × 30 px
drag 274 566 266 625 1
frames 195
# 3. flick 6° right, 3 × 28 px
drag 264 540 276 650 3
frames 150
# 4. push 21° right, 15 × 14 px
drag 228 488 312 702 15
frames 147
# 5. push 12° left, 12 × 12 px
drag 287 518 253 673 12
frames 157
# 6. push 67° right, 36 × 13 px
drag 57 504 483 687 36
frames 59
# 7. push 27° right, 27 × 22 px
drag 130 314 410 876 27
frames 132
# 8. flick 13° right, 3 × 88 px
drag 231 423 309 767 3
frames 55
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 6}
prefs get level_data_desert18
#> {"value": {"eatStars": 3, "status": 2}}
