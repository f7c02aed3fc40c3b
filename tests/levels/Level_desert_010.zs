#! --level Level_desert_010 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_010 --stars 3): a win with 2 stars and 4 coins in 4 actions, 6.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 15 px
drag 243 324 297 867 36
frames 136
# 2. flick 4° left, 1 × 34 px
drag 273 561 267 629 1
frames 83
# 3. push 36° right, 25 × 22 px
drag 102 365 438 825 25
frames 55
# 4. flick 3° right, 4 × 82 px
drag 259 389 281 801 4
frames 45
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert9
#> {"value": {"eatStars": 2, "status": 2}}
