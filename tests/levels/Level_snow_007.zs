#! --level Level_snow_007 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_007 --stars 3): a win with 3 stars and 4 coins in 5 actions, 25.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 15° right, 4 × 33 px
drag 248 515 292 675 4
frames 420
# 2. flick 28° left, 5 × 64 px
drag 361 425 179 765 5
frames 136
# 3. push 9° left, 39 × 9 px
drag 298 413 242 777 39
frames 420
# 4. flick 153° right, 3 × 66 px
drag 211 713 329 477 3
frames 378
# 5. flick 2° right, 2 × 79 px
drag 266 477 274 714 2
frames 107
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_snow6
#> {"value": {"eatStars": 3, "status": 2}}
