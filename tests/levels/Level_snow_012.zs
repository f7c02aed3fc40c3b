#! --level Level_snow_012 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_012 --stars 3): a win with 3 stars and 1 coins in 6 actions, 23.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 54° left, 25 × 19 px
drag 466 451 74 739 25
frames 420
# 2. flick 12° right, 5 × 59 px
drag 232 421 308 769 5
frames 319
# 3. push 23° left, 21 × 15 px
drag 335 440 205 750 21
frames 98
# 4. flick 40° left, 3 × 70 px
drag 360 488 180 702 3
frames 357
# 5. flick 1° right, 4 × 85 px
drag 265 382 275 809 4
frames 101
# 6. flick 6° left, 1 × 59 px
drag 276 536 264 654 1
frames 42
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow11
#> {"value": {"eatStars": 3, "status": 2}}
