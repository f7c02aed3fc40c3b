#! --level Level_meadow_019 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_019 --stars 3): a win with 3 stars and 0 coins in 4 actions, 12.7 s of play.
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
# 3. flick 28° left, 4 × 61 px
drag 341 459 199 731 4
frames 131
# 4. flick 7° left, 4 × 34 px
drag 281 511 259 679 4
frames 62
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow18
#> {"value": {"eatStars": 3, "status": 2}}
