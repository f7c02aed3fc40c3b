#! --level Level_snow_019 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_019 --stars 3): a win with 2 stars and 4 coins in 5 actions, 19.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 420
# 2. flick 53° left, 5 × 67 px
drag 430 476 110 714 5
frames 406
# 3. push 21° right, 10 × 10 px
drag 249 542 291 648 10
frames 132
# 4. flick 9° right, 6 × 86 px
drag 222 298 318 892 6
frames 135
# 5. flick 17° left, 1 × 57 px
drag 287 541 253 650 1
frames 36
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_snow18
#> {"value": {"eatStars": 2, "status": 2}}
