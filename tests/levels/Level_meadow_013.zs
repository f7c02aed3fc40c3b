#! --level Level_meadow_013 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_013 --stars 3): a win with 3 stars and 1 coins in 8 actions, 39.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 22° right, 2 × 44 px
drag 246 534 294 656 2
frames 41
# 2. flick 21° left, 4 × 32 px
drag 299 521 241 670 4
frames 420
# 3. flick 30° left, 4 × 62 px
drag 347 460 193 730 4
frames 420
# 4. push 91° left, 21 × 17 px
drag 460 597 80 593 21
frames 420
# 5. flick 19° right, 1 × 29 px
drag 261 568 279 622 1
frames 97
# 6. flick 60° left, 2 × 55 px
drag 341 554 199 636 2
frames 420
# 7. flick 44° right, 1 × 43 px
drag 240 564 300 626 1
frames 420
# 8. flick 1° left, 4 × 81 px
drag 275 392 265 798 4
frames 78
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow12
#> {"value": {"eatStars": 3, "status": 2}}
