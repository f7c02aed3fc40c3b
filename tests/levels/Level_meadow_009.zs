#! --level Level_meadow_009 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_009 --stars 3): a win with 2 stars and 1 coins in 4 actions, 7.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 3° left, 18 × 19 px
drag 280 414 260 776 18
frames 119
# 2. flick 6° right, 2 × 47 px
drag 262 525 278 665 2
frames 122
# 3. flick 32° left, 4 × 56 px
drag 344 476 196 715 4
frames 102
# 4. flick 4° left, 5 × 76 px
drag 286 368 254 822 5
frames 55
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow8
#> {"value": {"eatStars": 2, "status": 2}}
