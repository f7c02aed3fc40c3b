#! --level Level_meadow_009 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_009 --stars 1): a win with 1 stars and 1 coins in 3 actions, 12.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. flick 21° left, 3 × 32 px
drag 293 536 247 654 3
frames 420
# 3. flick 2° left, 2 × 94 px
drag 275 454 265 736 2
frames 165
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow8
#> {"value": {"eatStars": 1, "status": 2}}
