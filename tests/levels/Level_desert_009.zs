#! --level Level_desert_009 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_009 --stars 3): a win with 3 stars and 2 coins in 6 actions, 20.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. push 24° right, 13 × 12 px
drag 235 516 305 674 13
frames 420
# 3. push 78° left, 11 × 22 px
drag 402 566 138 624 11
frames 118
# 4. flick 42° left, 5 × 96 px
drag 465 382 75 809 5
frames 47
# 5. flick 20° right, 5 × 61 px
drag 209 423 331 767 5
frames 371
# 6. flick 9° right, 3 × 69 px
drag 248 459 292 731 3
frames 86
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_desert8
#> {"value": {"eatStars": 3, "status": 2}}
