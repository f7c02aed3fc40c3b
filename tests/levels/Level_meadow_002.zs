#! --level Level_meadow_002 --data-dir @tmpdir --seed 1 --cloud none --ads fake --assets /work/tmp/meadowa/v/v2a/assets
# Found by the automatic player (zarno --solve Level_meadow_002 --stars 3): a win with 3 stars and 6 coins in 2 actions, 8.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° right, 4 × 33 px
drag 267 512 273 678 4
frames 420
# 2. flick 0°, 4 × 93 px
drag 271 363 269 828 4
frames 88
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 6}
prefs get level_data_meadow1
#> {"value": {"eatStars": 3, "status": 2}}
