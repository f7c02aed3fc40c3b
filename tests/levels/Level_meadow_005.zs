#! --level Level_meadow_005 --data-dir @tmpdir --seed 2 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_005 --stars 3): a win with 3 stars and 2 coins in 5 actions, 15.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 7° left, 1 × 53 px
drag 276 542 264 648 1
frames 252
# 2. flick 27° right, 5 × 83 px
drag 155 374 385 817 5
frames 12
# 3. rub 60 strokes
drag 243 595 297 595 60
frames 41
# 4. push 2° right, 38 × 21 px
drag 261 295 279 896 27
frames 420
# 5. flick 4° right, 3 × 72 px
drag 260 451 280 739 3
frames 88
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow4
#> {"value": {"eatStars": 3, "status": 2}}
