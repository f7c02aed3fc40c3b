#! --level Level_meadow_001 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_001 --stars 3): a win with 3 stars and 0 coins in 4 actions, 24.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 19° left, 36 × 17 px
drag 369 306 171 885 36
frames 420
# 2. push 22° right, 32 × 11 px
drag 202 423 338 767 32
frames 420
# 3. push 85° left, 33 × 11 px
drag 456 579 84 611 33
frames 420
# 4. flick 1° right, 5 × 58 px
drag 267 421 273 770 5
frames 75
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow0
#> {"value": {"eatStars": 3, "status": 2}}
