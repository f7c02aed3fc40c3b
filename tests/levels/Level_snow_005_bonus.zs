#! --level Level_snow_005_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_005_bonus --stars 3): a win with 0 stars and 36 coins in 8 actions, 40.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 0°, 17 × 20 px
drag 271 416 269 774 17
frames 121
# 2. push 32° left, 22 × 15 px
drag 360 450 180 741 22
frames 420
# 3. push 48° right, 31 × 21 px
drag 23 374 517 816 30
frames 420
# 4. push 6° right, 21 × 18 px
drag 250 396 290 794 21
frames 420
# 5. push 117° left, 16 × 7 px
drag 324 623 216 567 16
frames 325
# 6. push 160° left, 18 × 22 px
drag 342 791 198 399 18
frames 63
# 7. push 41° right, 24 × 21 px
drag 98 398 442 792 24
frames 336
# 8. push 5° right, 25 × 20 px
drag 248 331 292 859 25
frames 128
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 36}
