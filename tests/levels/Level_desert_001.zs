#! --level Level_desert_001 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_001 --stars 3): a win with 3 stars and 1 coins in 5 actions, 18.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 1° right, 3 × 58 px
drag 267 479 273 711 3
frames 294
# 2. push 51° left, 19 × 6 px
drag 319 555 221 635 19
frames 276
# 3. flick 71° right, 1 × 43 px
drag 229 581 311 609 1
frames 323
# 4. push 51° right, 38 × 22 px
drag 23 393 517 797 28
frames 85
# 5. flick 9° right, 3 × 74 px
drag 246 450 294 741 3
frames 42
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_desert0
#> {"value": {"eatStars": 3, "status": 2}}
