#! --level Level_meadow_010 --data-dir @tmpdir --seed 2 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_010 --stars 3): a win with 3 stars and 2 coins in 5 actions, 8.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 9° right, 35 × 20 px
drag 222 294 318 897 29
frames 124
# 2. push 67° right, 20 × 8 px
drag 189 561 351 629 20
frames 112
# 3. flick 69° left, 34 × 25 px
drag 516 502 24 689 20
frames 62
# 4. flick 5° right, 3 × 67 px
drag 258 462 282 728 3
frames 68
# 5. flick 2° left, 3 × 95 px
drag 276 405 264 785 3
frames 35
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow9
#> {"value": {"eatStars": 3, "status": 2}}
