#! --level Level_desert_003 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_003 --stars 3): a win with 3 stars and 5 coins in 6 actions, 31.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 22° right, 16 × 21 px
drag 204 431 336 759 16
frames 130
# 2. push 24° right, 13 × 12 px
drag 235 516 305 674 13
frames 419
# 3. flick 30° left, 4 × 62 px
drag 347 460 193 730 4
frames 360
# 4. push 1° left, 23 × 17 px
drag 273 385 267 805 23
frames 420
# 5. flick 130° right, 2 × 38 px
drag 226 632 314 559 2
frames 412
# 6. flick 11° right, 1 × 37 px
drag 263 559 277 632 1
frames 66
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_desert2
#> {"value": {"eatStars": 3, "status": 2}}
