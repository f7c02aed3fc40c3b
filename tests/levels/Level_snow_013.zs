#! --level Level_snow_013 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_013 --stars 3): a win with 3 stars and 3 coins in 8 actions, 47.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° left, 3 × 97 px
drag 276 402 264 789 3
frames 420
# 2. flick 88° left, 2 × 93 px
drag 409 589 131 601 2
frames 420
# 3. push 16° left, 17 × 12 px
drag 301 488 239 702 17
frames 410
# 4. push 36° right, 26 × 19 px
drag 117 385 423 806 26
frames 266
# 5. flick 107° left, 3 × 51 px
drag 367 625 173 566 3
frames 420
# 6. flick 3° left, 2 × 94 px
drag 276 454 264 736 2
frames 366
# 7. flick 44° right, 3 × 30 px
drag 229 553 311 638 3
frames 420
# 8. flick 4° right, 1 × 36 px
drag 267 559 273 632 1
frames 49
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow12
#> {"value": {"eatStars": 3, "status": 2}}
