#! --level Level_meadow_017 --data-dir @tmpdir --seed 7 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_017 --stars 3): a win with 3 stars and 5 coins in 7 actions, 33.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 9° left, 5 × 30 px
drag 284 506 256 685 5
frames 420
# 2. push 32° left, 22 × 15 px
drag 360 450 180 741 22
frames 64
# 3. flick 35° right, 5 × 94 px
drag 107 366 433 824 5
frames 420
# 4. flick 106° right, 5 × 77 px
drag 47 660 493 530 5
frames 420
# 5. push 27° left, 38 × 24 px
drag 427 288 113 902 28
frames 226
# 6. push 62° right, 26 × 13 px
drag 117 513 423 677 26
frames 230
# 7. flick 0°, 3 × 73 px
drag 270 449 270 742 3
frames 117
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_meadow16
#> {"value": {"eatStars": 3, "status": 2}}
