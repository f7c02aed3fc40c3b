#! --level Level_meadow_006 --data-dir @tmpdir --seed 2 --cloud none --ads fake --assets /work/tmp/meadowa/v/v6a/assets
# Found by the automatic player (zarno --solve Level_meadow_006 --stars 3): a win with 3 stars and 0 coins in 2 actions, 6.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 15° right, 35 × 21 px
drag 189 296 351 895 28
frames 102
# 2. push 3° left, 38 × 16 px
drag 284 290 256 900 38
frames 201
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow5
#> {"value": {"eatStars": 3, "status": 2}}
