#! --level Level_snow_001 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_001 --stars 3): a win with 3 stars and 5 coins in 5 actions, 25.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 4° right, 16 × 21 px
drag 258 419 282 771 16
frames 130
# 2. push 19° left, 5 × 21 px
drag 290 534 250 656 5
frames 411
# 3. push 47° right, 31 × 17 px
drag 74 412 466 778 31
frames 420
# 4. push 33° left, 24 × 21 px
drag 409 377 131 813 24
frames 420
# 5. flick 9° left, 5 × 35 px
drag 286 493 254 698 5
frames 71
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_snow0
#> {"value": {"eatStars": 3, "status": 2}}
