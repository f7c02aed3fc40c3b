#! --level Level_meadow_006 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_006 --stars 1): a win with 2 stars and 0 coins in 3 actions, 8.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. flick 16° right, 1 × 39 px
drag 259 557 281 633 1
frames 278
# 3. flick 11° right, 1 × 82 px
drag 255 515 285 675 1
frames 67
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow5
#> {"value": {"eatStars": 2, "status": 2}}
