#! --level Level_desert_017 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_017 --stars 3): a win with 3 stars and 4 coins in 6 actions, 20.9 s of play.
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
# 3. flick 10° left, 1 × 45 px
drag 278 550 262 640 1
frames 116
# 4. push 7° left, 9 × 22 px
drag 284 486 256 704 9
frames 25
# 5. push 136° left, 21 × 13 px
drag 372 701 168 490 21
frames 401
# 6. flick 12° left, 3 × 71 px
drag 299 455 241 735 3
frames 50
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert16
#> {"value": {"eatStars": 3, "status": 2}}
