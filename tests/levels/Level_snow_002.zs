#! --level Level_snow_002 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_002 --stars 3): a win with 3 stars and 3 coins in 8 actions, 24.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. push 42° right, 34 × 14 px
drag 109 416 431 775 34
frames 293
# 3. flick 6° right, 3 × 28 px
drag 264 540 276 650 3
frames 150
# 4. flick 23° left, 2 × 67 px
drag 310 503 230 687 2
frames 31
# 5. push 62° left, 37 × 24 px
drag 511 466 29 725 22
frames 407
# 6. push 72° right, 20 × 14 px
drag 129 548 411 642 20
frames 116
# 7. push 33° right, 32 × 13 px
drag 156 417 384 773 32
frames 103
# 8. flick 8° right, 5 × 29 px
drag 258 508 282 683 5
frames 53
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow1
#> {"value": {"eatStars": 3, "status": 2}}
