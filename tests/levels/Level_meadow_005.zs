#! --level Level_meadow_005 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_005 --stars 3): a win with 3 stars and 4 coins in 8 actions, 32.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 10° left, 35 × 11 px
drag 305 393 235 797 35
frames 125
# 2. flick 20° right, 4 × 85 px
drag 197 397 343 794 4
frames 290
# 3. flick 34° right, 5 × 99 px
drag 102 350 438 840 5
frames 84
# 4. flick 52° left, 5 × 90 px
drag 484 428 56 762 5
frames 319
# 5. flick 13° left, 4 × 78 px
drag 312 406 228 785 4
frames 138
# 6. flick 0°, 5 × 99 px
drag 273 299 267 892 5
frames 420
# 7. push 93° left, 31 × 22 px
drag 512 609 28 581 21
frames 327
# 8. flick 6° left, 5 × 85 px
drag 299 342 241 848 5
frames 127
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_meadow4
#> {"value": {"eatStars": 3, "status": 2}}
