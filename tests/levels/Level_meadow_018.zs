#! --level Level_meadow_018 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_018 --stars 3): a win with 3 stars and 2 coins in 5 actions, 28.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 31° left, 40 × 13 px
drag 412 364 128 827 40
frames 420
# 2. push 38° right, 29 × 23 px
drag 57 324 483 867 29
frames 420
# 3. flick 76° left, 1 × 36 px
drag 305 587 235 604 1
frames 355
# 4. flick 15° right, 5 × 98 px
drag 193 312 347 879 5
frames 375
# 5. flick 12° right, 2 × 42 px
drag 257 534 283 657 2
frames 64
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow17
#> {"value": {"eatStars": 3, "status": 2}}
