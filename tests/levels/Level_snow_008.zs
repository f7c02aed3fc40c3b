#! --level Level_snow_008 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_008 --stars 3): a win with 3 stars and 1 coins in 4 actions, 11.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 52° left, 30 × 14 px
drag 437 463 103 728 30
frames 402
# 2. flick 27° right, 4 × 80 px
drag 180 416 360 775 4
frames 118
# 3. flick 33° left, 5 × 34 px
drag 325 510 215 681 5
frames 86
# 4. flick 13° right, 4 × 94 px
drag 216 366 324 824 4
frames 39
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow7
#> {"value": {"eatStars": 3, "status": 2}}
