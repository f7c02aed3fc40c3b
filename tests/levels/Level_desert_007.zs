#! --level Level_desert_007 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_007 --stars 3): a win with 2 stars and 5 coins in 3 actions, 12.6 s of play.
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
# 3. flick 26° right, 2 × 53 px
drag 235 524 305 667 2
frames 132
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_desert6
#> {"value": {"eatStars": 2, "status": 2}}
