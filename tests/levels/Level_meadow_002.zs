#! --level Level_meadow_002 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_002 --stars 3): a win with 3 stars and 5 coins in 8 actions, 28.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 8° left, 1 × 30 px
drag 274 566 266 625 1
frames 420
# 3. flick 58° right, 3 × 30 px
drag 219 563 321 627 3
frames 342
# 4. push 19° left, 11 × 9 px
drag 287 546 253 645 11
frames 302
# 5. push 40° left, 9 × 14 px
drag 314 543 226 648 9
frames 73
# 6. push 83° right, 8 × 14 px
drag 208 588 332 603 8
frames 200
# 7. flick 69° left, 4 × 36 px
drag 354 563 186 627 4
frames 112
# 8. flick 2° left, 4 × 71 px
drag 275 417 265 774 4
frames 63
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_meadow1
#> {"value": {"eatStars": 3, "status": 2}}
