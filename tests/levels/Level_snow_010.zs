#! --level Level_snow_010 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_010 --stars 3): a win with 3 stars and 0 coins in 3 actions, 10.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 420
# 2. flick 27° right, 4 × 80 px
drag 180 416 360 775 4
frames 118
# 3. flick 14° right, 1 × 91 px
drag 248 507 292 684 1
frames 47
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_snow9
#> {"value": {"eatStars": 3, "status": 2}}
