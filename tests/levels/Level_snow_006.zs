#! --level Level_snow_006 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_006 --stars 3): a win with 3 stars and 0 coins in 5 actions, 18.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 21° right, 2 × 65 px
drag 235 505 305 686 2
frames 154
# 2. flick 1° right, 5 × 59 px
drag 268 417 272 773 5
frames 402
# 3. push 51° right, 19 × 17 px
drag 135 487 405 703 19
frames 142
# 4. push 70° right, 8 × 23 px
drag 173 560 367 630 8
frames 334
# 5. flick 18° right, 1 × 86 px
drag 243 514 297 677 1
frames 46
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 0}
prefs get level_data_snow5
#> {"value": {"eatStars": 3, "status": 2}}
