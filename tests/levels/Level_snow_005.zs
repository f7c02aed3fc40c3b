#! --level Level_snow_005 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_005 --stars 3): a win with 3 stars and 3 coins in 7 actions, 32.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 29° right, 4 × 33 px
drag 230 522 310 668 4
frames 218
# 2. flick 68° left, 4 × 99 px
drag 499 504 41 687 4
frames 176
# 3. push 9° left, 39 × 9 px
drag 298 413 242 777 39
frames 420
# 4. flick 37° right, 2 × 42 px
drag 232 544 308 646 2
frames 121
# 5. flick 122° left, 5 × 96 px
drag 515 749 25 442 5
frames 420
# 6. push 5° left, 26 × 13 px
drag 285 422 255 768 26
frames 420
# 7. flick 7° left, 4 × 82 px
drag 295 391 245 799 4
frames 64
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow4
#> {"value": {"eatStars": 3, "status": 2}}
