#! --level Level_meadow_004 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_004 --stars 3): a win with 3 stars and 4 coins in 8 actions, 31.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 56° right, 1 × 32 px
drag 244 577 296 613 1
frames 141
# 3. flick 15° left, 2 × 43 px
drag 287 533 253 657 2
frames 88
# 4. push 159° left, 26 × 15 px
drag 343 781 197 409 26
frames 268
# 5. push 61° right, 22 × 18 px
drag 89 495 451 696 22
frames 292
# 6. push 6° left, 13 × 18 px
drag 283 467 257 723 13
frames 276
# 7. push 23° left, 24 × 15 px
drag 342 428 198 763 24
frames 379
# 8. flick 8° right, 5 × 29 px
drag 258 508 282 683 5
frames 169
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_meadow3
#> {"value": {"eatStars": 3, "status": 2}}
