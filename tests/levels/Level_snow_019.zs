#! --level Level_snow_019 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_019 --stars 3): a win with 3 stars and 3 coins in 7 actions, 26.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 41° right, 4 × 33 px
drag 216 532 324 658 4
frames 420
# 2. push 90° left, 33 × 23 px
drag 508 595 32 595 20
frames 272
# 3. push 47° right, 31 × 17 px
drag 74 412 466 778 31
frames 297
# 4. push 15° right, 13 × 8 px
drag 255 540 285 651 13
frames 332
# 5. push 3° right, 28 × 15 px
drag 259 372 281 819 28
frames 100
# 6. flick 23° right, 4 × 31 px
drag 240 523 300 667 4
frames 23
# 7. flick 1° left, 1 × 86 px
drag 272 509 268 681 1
frames 43
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow18
#> {"value": {"eatStars": 3, "status": 2}}
