#! --level Level_meadow_008 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_008 --stars 3): a win with 3 stars and 0 coins in 3 actions, 10.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 37° left, 3 × 30 px
drag 306 547 234 644 3
frames 420
# 2. flick 17° right, 1 × 45 px
drag 257 552 283 639 1
frames 136
# 3. flick 13° left, 1 × 83 px
drag 288 514 252 676 1
frames 46
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_meadow7
#> {"value": {"eatStars": 3, "status": 2}}
