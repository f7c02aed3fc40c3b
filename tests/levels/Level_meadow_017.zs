#! --level Level_meadow_017 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_017 --stars 3): a win with 3 stars and 2 coins in 5 actions, 30.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 4° left, 3 × 61 px
drag 279 473 261 717 3
frames 420
# 2. push 8° right, 23 × 19 px
drag 237 365 303 826 23
frames 420
# 3. push 2° left, 27 × 16 px
drag 278 370 262 820 27
frames 420
# 4. flick 16° right, 5 × 38 px
drag 239 485 301 705 5
frames 420
# 5. flick 5° left, 4 × 42 px
drag 279 490 261 700 4
frames 57
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow16
#> {"value": {"eatStars": 3, "status": 2}}
