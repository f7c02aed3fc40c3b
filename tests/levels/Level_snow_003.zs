#! --level Level_snow_003 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_003 --stars 3): a win with 2 stars and 5 coins in 5 actions, 6.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 16° right, 16 × 17 px
drag 229 454 311 737 16
frames 116
# 2. push 21° right, 39 × 22 px
drag 158 296 382 894 28
frames 5
# 3. push 91° left, 5 × 9 px
drag 296 595 244 595 5
frames 85
# 4. flick 49° left, 8 × 32 px
drag 379 502 161 689 8
frames 68
# 5. flick 9° right, 1 × 97 px
drag 255 500 285 691 1
frames 41
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_snow2
#> {"value": {"eatStars": 2, "status": 2}}
