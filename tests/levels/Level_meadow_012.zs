#! --level Level_meadow_012 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_012 --stars 3): a win with 3 stars and 2 coins in 6 actions, 25.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 18° right, 2 × 65 px
drag 239 503 301 687 2
frames 146
# 2. push 77° left, 24 × 15 px
drag 457 553 83 638 24
frames 420
# 3. push 130° right, 20 × 7 px
drag 212 644 328 547 20
frames 348
# 4. push 8° right, 34 × 18 px
drag 229 296 311 895 33
frames 333
# 5. flick 80° left, 2 × 36 px
drag 324 586 216 605 2
frames 140
# 6. flick 5° right, 2 × 95 px
drag 259 453 281 737 2
frames 70
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow11
#> {"value": {"eatStars": 3, "status": 2}}
