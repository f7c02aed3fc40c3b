#! --level Level_meadow_011 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_011 --stars 1): a win with 2 stars and 2 coins in 3 actions, 18.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 31° left, 40 × 13 px
drag 412 364 128 827 40
frames 420
# 2. push 23° right, 34 × 9 px
drag 208 450 332 741 34
frames 420
# 3. flick 6° right, 3 × 28 px
drag 264 540 276 650 3
frames 166
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow10
#> {"value": {"eatStars": 2, "status": 2}}
