#! --level Level_meadow_010 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_010 --stars 1): a win with 1 stars and 0 coins in 2 actions, 3.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 22° right, 2 × 56 px
drag 239 518 301 673 2
frames 139
# 2. flick 2° left, 5 × 53 px
drag 274 435 266 756 5
frames 71
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow9
#> {"value": {"eatStars": 1, "status": 2}}
