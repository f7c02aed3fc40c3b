#! --level Level_snow_006 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_006 --stars 3): a win with 3 stars and 0 coins in 5 actions, 16.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 64° right, 5 × 61 px
drag 106 516 434 674 5
frames 420
# 3. flick 6° right, 3 × 28 px
drag 264 540 276 650 3
frames 150
# 4. push 29° left, 31 × 24 px
drag 441 293 99 897 28
frames 142
# 5. flick 14° left, 2 × 91 px
drag 302 463 238 727 2
frames 49
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_snow5
#> {"value": {"eatStars": 3, "status": 2}}
