#! --level Level_desert_020 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_020 --stars 3): a win with 3 stars and 5 coins in 6 actions, 28.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 3° left, 18 × 20 px
drag 278 409 262 781 18
frames 142
# 2. flick 12° right, 4 × 54 px
drag 242 462 298 728 4
frames 420
# 3. push 28° right, 11 × 7 px
drag 251 560 289 631 11
frames 244
# 4. push 2° right, 24 × 5 px
drag 268 538 272 652 24
frames 323
# 5. push 35° right, 23 × 12 px
drag 184 474 356 716 23
frames 419
# 6. flick 16° right, 5 × 38 px
drag 239 485 301 705 5
frames 53
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_desert19
#> {"value": {"eatStars": 3, "status": 2}}
