#! --level Level_meadow_015 --data-dir @tmpdir --seed 7 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_015 --stars 3): a win with 3 stars and 2 coins in 6 actions, 30.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 26° right, 4 × 33 px
drag 233 521 307 670 4
frames 420
# 2. flick 46° left, 3 × 34 px
drag 318 548 222 642 3
frames 34
# 3. flick 18° left, 4 × 55 px
drag 313 464 227 727 4
frames 420
# 4. flick 15° right, 1 × 33 px
drag 261 563 279 627 1
frames 420
# 5. flick 33° left, 2 × 37 px
drag 300 548 240 642 2
frames 420
# 6. flick 4° left, 4 × 93 px
drag 284 364 256 826 4
frames 83
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow14
#> {"value": {"eatStars": 3, "status": 2}}
