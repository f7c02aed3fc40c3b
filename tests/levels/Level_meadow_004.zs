#! --level Level_meadow_004 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_004 --stars 3): a win with 3 stars and 0 coins in 5 actions, 25.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 31° left, 40 × 13 px
drag 412 364 128 827 40
frames 420
# 2. flick 21° left, 3 × 32 px
drag 293 536 247 654 3
frames 420
# 3. flick 37° right, 4 × 61 px
drag 179 473 361 717 4
frames 420
# 4. push 3° left, 25 × 10 px
drag 276 461 264 729 25
frames 86
# 5. flick 11° left, 3 × 53 px
drag 289 491 251 699 3
frames 114
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow3
#> {"value": {"eatStars": 3, "status": 2}}
