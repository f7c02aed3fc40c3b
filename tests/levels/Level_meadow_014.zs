#! --level Level_meadow_014 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_014 --stars 3): a win with 2 stars and 0 coins in 4 actions, 10.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 420
# 2. tap to stop
tap 270 595
frames 118
# 3. flick 8° left, 2 × 57 px
drag 282 511 258 679 2
frames 54
# 4. flick 14° right, 4 × 84 px
drag 217 392 323 799 4
frames 38
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow13
#> {"value": {"eatStars": 2, "status": 2}}
