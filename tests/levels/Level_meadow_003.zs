#! --level Level_meadow_003 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_003 --stars 3): a win with 2 stars and 3 coins in 4 actions, 4.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 3° right, 35 × 19 px
drag 256 289 284 902 32
frames 100
# 2. flick 13° left, 1 × 58 px
drag 283 539 257 651 1
frames 10
# 3. flick 100° left, 5 × 40 px
drag 389 617 151 573 5
frames 56
# 4. flick 1° left, 4 × 77 px
drag 273 402 267 788 4
frames 40
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow2
#> {"value": {"eatStars": 2, "status": 2}}
