#! --level Level_snow_015 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_015 --stars 3): a win with 3 stars and 3 coins in 8 actions, 49.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 36° left, 27 × 7 px
drag 331 512 209 678 27
frames 391
# 2. push 3° right, 37 × 19 px
drag 253 295 287 895 30
frames 420
# 3. flick 40° right, 5 × 30 px
drag 212 526 328 665 5
frames 393
# 4. flick 57° left, 2 × 58 px
drag 342 548 198 643 2
frames 370
# 5. push 25° right, 28 × 9 px
drag 213 472 327 719 28
frames 309
# 6. flick 109° right, 1 × 72 px
drag 202 619 338 572 1
frames 420
# 7. flick 13° right, 4 × 36 px
drag 249 506 291 684 4
frames 420
# 8. flick 3° left, 1 × 41 px
drag 272 554 268 637 1
frames 124
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow14
#> {"value": {"eatStars": 3, "status": 2}}
