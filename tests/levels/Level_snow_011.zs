#! --level Level_snow_011 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_011 --stars 3): a win with 3 stars and 3 coins in 8 actions, 34.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 30° right, 4 × 35 px
drag 226 520 314 671 4
frames 87
# 2. flick 0°, 4 × 82 px
drag 270 390 270 801 4
frames 420
# 3. push 48° left, 10 × 4 px
drag 288 579 252 611 10
frames 225
# 4. push 94° left, 34 × 7 px
drag 399 603 141 587 34
frames 420
# 5. push 180° right, 12 × 23 px
drag 270 747 270 443 12
frames 37
# 6. flick 5° left, 2 × 41 px
drag 275 534 265 657 2
frames 327
# 7. flick 16° left, 5 × 39 px
drag 303 484 237 707 5
frames 420
# 8. flick 1° left, 5 × 79 px
drag 276 358 264 832 5
frames 39
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow10
#> {"value": {"eatStars": 3, "status": 2}}
