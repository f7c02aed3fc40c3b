#! --level Level_meadow_019 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_019 --stars 3): a win with 3 stars and 3 coins in 6 actions, 32.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° left, 3 × 97 px
drag 276 402 264 789 3
frames 420
# 2. push 146° left, 38 × 16 px
drag 441 848 99 342 38
frames 420
# 3. push 48° left, 10 × 4 px
drag 288 579 252 611 10
frames 392
# 4. flick 155° right, 1 × 42 px
drag 252 633 288 557 1
frames 149
# 5. push 32° right, 17 × 24 px
drag 155 414 385 776 17
frames 59
# 6. flick 17° left, 5 × 42 px
drag 306 475 234 716 5
frames 440
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow18
#> {"value": {"eatStars": 3, "status": 2}}
