#! --level Level_snow_014 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_014 --stars 3): a win with 2 stars and 2 coins in 4 actions, 18.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 215
# 2. flick 13° right, 5 × 87 px
drag 209 341 331 850 5
frames 420
# 3. flick 7° left, 5 × 46 px
drag 286 458 254 732 5
frames 420
# 4. flick 17° right, 2 × 66 px
drag 241 500 299 690 2
frames 42
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow13
#> {"value": {"eatStars": 2, "status": 2}}
