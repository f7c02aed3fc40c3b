#! --level Level_meadow_013 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_013 --stars 3): a win with 3 stars and 1 coins in 3 actions, 16.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° left, 3 × 97 px
drag 276 402 264 789 3
frames 420
# 2. flick 25° right, 2 × 93 px
drag 211 468 329 722 2
frames 420
# 3. flick 0°, 3 × 86 px
drag 271 424 269 767 3
frames 147
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow12
#> {"value": {"eatStars": 3, "status": 2}}
