#! --level Level_desert_004 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_004 --stars 3): a win with 3 stars and 2 coins in 4 actions, 12.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. push 24° right, 13 × 12 px
drag 235 516 305 674 13
frames 420
# 3. flick 30° left, 14 × 27 px
drag 373 418 167 773 14
frames 77
# 4. flick 10° right, 3 × 94 px
drag 236 410 304 781 3
frames 50
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_desert3
#> {"value": {"eatStars": 3, "status": 2}}
