#! --level Level_snow_016 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_016 --stars 3): a win with 2 stars and 2 coins in 3 actions, 10.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 65° right, 21 × 19 px
drag 84 510 456 680 21
frames 346
# 2. flick 61° right, 4 × 98 px
drag 55 476 485 715 4
frames 112
# 3. flick 2° left, 5 × 49 px
drag 275 449 265 741 5
frames 139
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow15
#> {"value": {"eatStars": 2, "status": 2}}
