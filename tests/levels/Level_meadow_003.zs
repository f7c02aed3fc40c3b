#! --level Level_meadow_003 --data-dir @tmpdir --seed 3 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_003 --stars 3): a win with 3 stars and 5 coins in 3 actions, 4.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 7° right, 20 × 23 px
drag 238 355 302 835 20
frames 24
# 2. push 7° left, 15 × 21 px
drag 290 425 250 765 15
frames 132
# 3. flick 5° left, 4 × 77 px
drag 287 404 253 786 4
frames 85
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_meadow2
#> {"value": {"eatStars": 3, "status": 2}}
