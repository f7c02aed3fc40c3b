#! --level Level_desert_020 --data-dir @tmpdir --seed 3 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_020 --stars 3): a win with 3 stars and 4 coins in 8 actions, 22.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° right, 4 × 33 px
drag 267 512 273 678 4
frames 48
# 2. flick 12° right, 4 × 54 px
drag 242 462 298 728 4
frames 420
# 3. push 4° left, 22 × 23 px
drag 287 328 253 863 22
frames 88
# 4. flick 2° left, 3 × 82 px
drag 275 430 265 760 3
frames 144
# 5. push 15° right, 14 × 14 px
drag 243 496 297 695 14
frames 420
# 6. flick 6° left, 1 × 45 px
drag 274 551 266 640 1
frames 87
# 7. push 21° right, 11 × 15 px
drag 238 511 302 679 11
frames 35
# 8. flick 2° right, 5 × 61 px
drag 262 412 278 779 5
frames 43
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert19
#> {"value": {"eatStars": 3, "status": 2}}
