#! --level Level_desert_012 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_012 --stars 3): a win with 3 stars and 3 coins in 4 actions, 13.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 368 294 823 36
frames 110
# 2. push 28° left, 32 × 10 px
drag 348 446 192 744 32
frames 420
# 3. flick 6° left, 1 × 45 px
drag 274 550 266 640 1
frames 118
# 4. flick 1° left, 1 × 78 px
drag 271 518 269 673 1
frames 85
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_desert11
#> {"value": {"eatStars": 3, "status": 2}}
