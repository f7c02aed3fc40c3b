#! --level Level_snow_001 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_001 --stars 3): a win with 3 stars and 2 coins in 5 actions, 20.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. push 42° right, 34 × 14 px
drag 109 416 431 775 34
frames 420
# 3. push 9° left, 20 × 7 px
drag 282 521 258 669 20
frames 44
# 4. flick 70° left, 5 × 31 px
drag 358 563 182 628 5
frames 420
# 5. flick 2° right, 3 × 72 px
drag 264 451 276 739 3
frames 85
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow0
#> {"value": {"eatStars": 3, "status": 2}}
