#! --level Level_meadow_011 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_011 --stars 3): a win with 3 stars and 2 coins in 7 actions, 29.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 21° left, 3 × 32 px
drag 293 536 247 654 3
frames 361
# 3. push 19° right, 32 × 14 px
drag 195 373 345 817 32
frames 149
# 4. push 13° left, 10 × 16 px
drag 290 507 250 683 10
frames 420
# 5. push 168° left, 38 × 9 px
drag 304 763 236 428 38
frames 420
# 6. push 103° left, 5 × 12 px
drag 305 603 235 587 5
frames 65
# 7. flick 5° left, 4 × 42 px
drag 279 490 261 700 4
frames 82
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow10
#> {"value": {"eatStars": 3, "status": 2}}
