#! --level Level_meadow_016 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_016 --stars 1): a win with 1 stars and 4 coins in 4 actions, 19.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. push 45° right, 11 × 7 px
drag 238 564 302 627 11
frames 420
# 3. flick 4° right, 4 × 36 px
drag 264 505 276 686 4
frames 420
# 4. flick 4° right, 1 × 47 px
drag 267 548 273 642 1
frames 114
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_meadow15
#> {"value": {"eatStars": 1, "status": 2}}
