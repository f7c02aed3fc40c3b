#! --level Level_snow_013 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_013 --stars 3): a win with 3 stars and 0 coins in 4 actions, 17.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 60° left, 31 × 17 px
drag 506 458 34 733 31
frames 405
# 2. flick 15° right, 1 × 73 px
drag 251 524 289 666 1
frames 420
# 3. flick 6° right, 3 × 28 px
drag 264 540 276 650 3
frames 150
# 4. flick 2° right, 1 × 41 px
drag 269 554 271 636 1
frames 46
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_snow12
#> {"value": {"eatStars": 3, "status": 2}}
