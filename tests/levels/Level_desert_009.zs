#! --level Level_desert_009 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_009 --stars 3): a win with 3 stars and 4 coins in 4 actions, 15.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 8° left, 1 × 30 px
drag 274 566 266 625 1
frames 252
# 3. push 26° right, 24 × 14 px
drag 190 434 350 756 24
frames 420
# 4. flick 4° right, 1 × 47 px
drag 267 548 273 642 1
frames 52
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert8
#> {"value": {"eatStars": 3, "status": 2}}
