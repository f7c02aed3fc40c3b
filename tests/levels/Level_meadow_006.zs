#! --level Level_meadow_006 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_006 --stars 3): a win with 3 stars and 2 coins in 8 actions, 30.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 31° left, 40 × 13 px
drag 412 364 128 827 40
frames 420
# 2. flick 38° right, 4 × 49 px
drag 195 497 345 693 4
frames 107
# 3. flick 84° left, 5 × 70 px
drag 478 575 62 615 5
frames 73
# 4. flick 18° left, 1 × 44 px
drag 284 553 256 637 1
frames 124
# 5. flick 61° right, 1 × 36 px
drag 238 578 302 613 1
frames 104
# 6. flick 2° left, 4 × 31 px
drag 273 517 267 673 4
frames 420
# 7. flick 86° left, 4 × 30 px
drag 344 590 196 601 4
frames 420
# 8. flick 4° left, 3 × 76 px
drag 281 444 259 747 3
frames 85
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow5
#> {"value": {"eatStars": 3, "status": 2}}
