#! --level Level_meadow_015 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_015 --stars 1): a win with 1 stars and 0 coins in 3 actions, 13.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 22° right, 16 × 21 px
drag 204 431 336 759 16
frames 130
# 2. push 45° right, 11 × 7 px
drag 238 564 302 627 11
frames 394
# 3. flick 4° right, 4 × 36 px
drag 264 505 276 686 4
frames 247
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow14
#> {"value": {"eatStars": 1, "status": 2}}
