#! --level Level_meadow_010 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_010 --stars 3): a win with 2 stars and 5 coins in 8 actions, 32.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 31° left, 40 × 13 px
drag 412 364 128 827 40
frames 420
# 2. flick 6° right, 2 × 49 px
drag 263 522 277 668 2
frames 131
# 3. flick 30° left, 4 × 62 px
drag 347 460 193 730 4
frames 420
# 4. push 107° left, 26 × 9 px
drag 382 630 158 560 26
frames 128
# 5. push 133° left, 21 × 13 px
drag 378 696 162 494 21
frames 235
# 6. push 110° left, 5 × 9 px
drag 295 604 245 586 5
frames 78
# 7. push 97° right, 22 × 4 px
drag 219 602 321 589 22
frames 304
# 8. flick 4° right, 5 × 62 px
drag 257 411 283 779 5
frames 86
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_meadow9
#> {"value": {"eatStars": 2, "status": 2}}
