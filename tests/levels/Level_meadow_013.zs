#! --level Level_meadow_013 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_013 --stars 2): a win with 2 stars and 3 coins in 8 actions, 28.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 3° left, 1 × 41 px
drag 272 554 268 636 1
frames 116
# 2. flick 6° right, 3 × 28 px
drag 264 540 276 650 3
frames 150
# 3. flick 10° left, 5 × 92 px
drag 321 322 219 868 5
frames 58
# 4. push 11° right, 33 × 15 px
drag 221 343 319 847 33
frames 420
# 5. flick 15° right, 5 × 98 px
drag 193 312 347 879 5
frames 299
# 6. push 103° left, 5 × 12 px
drag 305 603 235 587 5
frames 65
# 7. push 28° left, 14 × 14 px
drag 320 501 220 689 14
frames 404
# 8. flick 6° right, 2 × 95 px
drag 255 454 285 736 2
frames 82
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_meadow12
#> {"value": {"eatStars": 2, "status": 2}}
