#! --level Level_snow_015 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_015 --stars 3): a win with 2 stars and 1 coins in 2 actions, 9.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 53° left, 32 × 17 px
drag 502 423 38 767 32
frames 420
# 2. flick 8° right, 3 × 44 px
drag 258 508 282 682 3
frames 82
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow14
#> {"value": {"eatStars": 2, "status": 2}}
