#! --level Level_snow_002 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_002 --stars 3): a win with 3 stars and 3 coins in 3 actions, 15.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 13° right, 4 × 32 px
drag 253 517 287 674 4
frames 420
# 2. flick 46° left, 3 × 34 px
drag 318 548 222 642 3
frames 420
# 3. flick 2° left, 5 × 78 px
drag 276 362 264 829 5
frames 84
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow1
#> {"value": {"eatStars": 3, "status": 2}}
