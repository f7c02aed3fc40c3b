#! --level Level_desert_004 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_004 --stars 3): a win with 2 stars and 6 coins in 5 actions, 13.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 244 368 296 822 36
frames 117
# 2. flick 8° left, 1 × 30 px
drag 274 566 266 625 1
frames 235
# 3. push 40° left, 39 × 22 px
drag 516 302 24 889 34
frames 105
# 4. push 50° right, 34 × 22 px
drag 25 389 515 801 28
frames 149
# 5. flick 10° right, 6 × 68 px
drag 227 360 313 830 6
frames 57
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 6}
prefs get level_data_desert3
#> {"value": {"eatStars": 2, "status": 2}}
