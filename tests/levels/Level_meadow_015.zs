#! --level Level_meadow_015 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_015 --stars 3): a win with 3 stars and 1 coins in 6 actions, 25.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 22° right, 16 × 21 px
drag 204 431 336 759 16
frames 130
# 2. push 45° right, 11 × 7 px
drag 238 564 302 627 11
frames 394
# 3. flick 28° left, 4 × 61 px
drag 341 459 199 731 4
frames 131
# 4. push 47° right, 31 × 17 px
drag 74 412 466 778 31
frames 325
# 5. flick 70° left, 4 × 59 px
drag 408 546 132 645 4
frames 420
# 6. flick 5° left, 2 × 95 px
drag 282 454 258 737 2
frames 75
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow14
#> {"value": {"eatStars": 3, "status": 2}}
