#! --level Level_meadow_016 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_016 --stars 3): a win with 2 stars and 2 coins in 4 actions, 11.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 13° left, 3 × 27 px
drag 282 543 258 648 3
frames 420
# 2. flick 51° right, 1 × 34 px
drag 244 574 296 616 1
frames 119
# 3. flick 9° right, 1 × 78 px
drag 258 518 282 672 1
frames 83
# 4. flick 19° left, 5 × 52 px
drag 322 447 218 743 5
frames 43
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow15
#> {"value": {"eatStars": 2, "status": 2}}
