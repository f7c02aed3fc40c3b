#! --level Level_snow_009 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_009 --stars 3): a win with 3 stars and 0 coins in 4 actions, 20.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 31° right, 4 × 33 px
drag 227 524 313 666 4
frames 420
# 2. flick 4° right, 5 × 59 px
drag 258 417 282 773 5
frames 420
# 3. flick 58° left, 5 × 30 px
drag 347 547 193 643 5
frames 321
# 4. flick 9° left, 1 × 48 px
drag 278 547 262 643 1
frames 58
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_snow8
#> {"value": {"eatStars": 3, "status": 2}}
