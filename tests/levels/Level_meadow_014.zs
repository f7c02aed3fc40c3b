#! --level Level_meadow_014 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_014 --stars 2): a win with 3 stars and 0 coins in 4 actions, 17.1 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 420
# 2. push 42° right, 34 × 14 px
drag 109 416 431 775 34
frames 420
# 3. flick 15° left, 2 × 43 px
drag 287 533 253 657 2
frames 88
# 4. flick 13° right, 4 × 95 px
drag 216 364 324 827 4
frames 48
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow13
#> {"value": {"eatStars": 3, "status": 2}}
