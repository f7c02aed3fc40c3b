#! --level Level_meadow_011 --data-dir @tmpdir --seed 6 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_011 --stars 3): a win with 3 stars and 4 coins in 3 actions, 6.1 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° left, 16 × 21 px
drag 288 419 252 771 16
frames 130
# 2. flick 27° left, 3 × 33 px
drag 299 537 241 654 3
frames 120
# 3. flick 2° left, 5 × 78 px
drag 276 362 264 829 5
frames 87
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_meadow10
#> {"value": {"eatStars": 3, "status": 2}}
