#! --level Level_meadow_001 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_001 --stars 3): a win with 2 stars and 1 coins in 2 actions, 5.1 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 12° left, 37 × 14 px
drag 325 336 215 854 37
frames 136
# 2. flick 9° right, 3 × 32 px
drag 260 532 280 658 3
frames 127
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow0
#> {"value": {"eatStars": 2, "status": 2}}
