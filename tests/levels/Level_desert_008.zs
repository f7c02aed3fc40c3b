#! --level Level_desert_008 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_008 --stars 3): a win with 3 stars and 5 coins in 8 actions, 16.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 31° left, 3 × 25 px
drag 296 552 244 639 3
frames 99
# 3. flick 8° right, 4 × 83 px
drag 240 390 300 800 4
frames 100
# 4. flick 32° left, 5 × 75 px
drag 389 405 151 785 5
frames 31
# 5. flick 26° right, 5 × 53 px
drag 200 454 340 736 5
frames 40
# 6. push 25° left, 15 × 21 px
drag 342 441 198 749 15
frames 15
# 7. push 20° right, 32 × 4 px
drag 247 533 293 657 32
frames 420
# 8. flick 8° left, 5 × 50 px
drag 290 446 250 744 5
frames 55
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_desert7
#> {"value": {"eatStars": 3, "status": 2}}
