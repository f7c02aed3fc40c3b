#! --level Level_snow_011 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_011 --stars 3): a win with 3 stars and 3 coins in 4 actions, 19.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 69° right, 21 × 15 px
drag 113 534 427 656 21
frames 300
# 2. flick 14° left, 2 × 35 px
drag 282 545 258 646 2
frames 420
# 3. push 13° right, 25 × 21 px
drag 210 332 330 858 25
frames 332
# 4. flick 3° right, 5 × 37 px
drag 264 483 276 707 5
frames 56
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow10
#> {"value": {"eatStars": 3, "status": 2}}
