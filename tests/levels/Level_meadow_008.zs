#! --level Level_meadow_008 --data-dir @tmpdir --seed 3 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_008 --stars 3): a win with 3 stars and 3 coins in 5 actions, 24.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 1° left, 3 × 65 px
drag 272 465 268 725 3
frames 420
# 2. push 120° right, 10 × 19 px
drag 180 646 360 544 10
frames 382
# 3. flick 98° left, 1 × 77 px
drag 346 605 194 585 1
frames 420
# 4. flick 7° right, 4 × 85 px
drag 245 384 295 806 4
frames 125
# 5. flick 3° right, 1 × 62 px
drag 267 533 273 657 1
frames 73
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow7
#> {"value": {"eatStars": 3, "status": 2}}
