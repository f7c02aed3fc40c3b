#! --level Level_meadow_005 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_005 --stars 3): a win with 2 stars and 3 coins in 6 actions, 11.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 3° left, 3 × 66 px
drag 278 463 262 727 3
frames 232
# 2. flick 9° right, 3 × 71 px
drag 248 455 292 735 3
frames 12
# 3. rub 71 strokes
drag 243 595 297 595 71
frames 29
# 4. flick 18° right, 1 × 43 px
drag 257 554 283 637 1
frames 118
# 5. flick 18° right, 34 × 26 px
drag 170 289 370 901 24
frames 108
# 6. flick 1° left, 1 × 49 px
drag 271 547 269 644 1
frames 46
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow4
#> {"value": {"eatStars": 2, "status": 2}}
