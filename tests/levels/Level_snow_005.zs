#! --level Level_snow_005 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_005 --stars 3): a win with 2 stars and 1 coins in 2 actions, 13.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 36° left, 3 × 29 px
drag 304 548 236 643 3
frames 420
# 2. push 44° right, 31 × 17 px
drag 81 399 459 791 31
frames 333
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow4
#> {"value": {"eatStars": 2, "status": 2}}
