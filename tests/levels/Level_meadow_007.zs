#! --level Level_meadow_007 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_007 --stars 1): a win with 1 stars and 3 coins in 3 actions, 5.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. flick 6° right, 2 × 49 px
drag 263 522 277 668 2
frames 131
# 3. flick 14° right, 1 × 91 px
drag 248 507 292 684 1
frames 45
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow6
#> {"value": {"eatStars": 1, "status": 2}}
