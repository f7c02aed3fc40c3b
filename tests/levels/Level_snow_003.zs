#! --level Level_snow_003 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_003 --stars 3): a win with 3 stars and 4 coins in 8 actions, 38.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 14° right, 5 × 34 px
drag 245 496 295 695 5
frames 60
# 2. push 5° right, 5 × 21 px
drag 265 531 275 659 5
frames 420
# 3. push 13° left, 39 × 5 px
drag 291 505 249 685 39
frames 379
# 4. flick 180° left, 3 × 96 px
drag 270 786 270 404 3
frames 420
# 5. push 22° left, 17 × 21 px
drag 341 424 199 767 17
frames 420
# 6. push 9° left, 18 × 8 px
drag 282 520 258 670 18
frames 362
# 7. flick 19° right, 3 × 78 px
drag 220 448 320 743 3
frames 108
# 8. flick 7° right, 5 × 52 px
drag 252 440 288 751 5
frames 43
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_snow2
#> {"value": {"eatStars": 3, "status": 2}}
