#! --level Level_desert_002 --data-dir @tmpdir --seed 2 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_002 --stars 3): a win with 3 stars and 5 coins in 6 actions, 20.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 22° right, 16 × 21 px
drag 204 431 336 759 16
frames 130
# 2. push 20° right, 13 × 15 px
drag 234 496 306 694 13
frames 420
# 3. flick 28° left, 4 × 57 px
drag 337 470 203 720 4
frames 325
# 4. flick 0°, 6 × 27 px
drag 270 502 270 688 6
frames 148
# 5. flick 111° right, 1 × 32 px
drag 240 606 300 584 1
frames 95
# 6. flick 6° right, 2 × 64 px
drag 259 499 281 691 2
frames 56
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_desert1
#> {"value": {"eatStars": 3, "status": 2}}
