#! --level Level_desert_007 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_007 --stars 3): a win with 3 stars and 4 coins in 8 actions, 14.1 s of play.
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
# 3. flick 45° right, 2 × 27 px
drag 241 566 299 625 2
frames 73
# 4. flick 6° left, 2 × 29 px
drag 275 552 265 638 2
frames 38
# 5. tap to stop
tap 270 595
frames 102
# 6. push 33° right, 15 × 5 px
drag 248 561 292 630 15
frames 119
# 7. flick 140° left, 5 × 38 px
drag 343 682 197 509 5
frames 96
# 8. flick 1° right, 4 × 40 px
drag 269 495 271 695 4
frames 72
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert6
#> {"value": {"eatStars": 3, "status": 2}}
