#! --level Level_snow_020 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_020 --stars 3): a win with 3 stars and 1 coins in 8 actions, 31.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 60° left, 31 × 17 px
drag 506 458 34 733 31
frames 403
# 2. push 52° right, 11 × 23 px
drag 159 510 381 680 11
frames 385
# 3. push 16° right, 11 × 15 px
drag 245 511 295 680 11
frames 374
# 4. flick 15° right, 3 × 61 px
drag 239 477 301 713 3
frames 131
# 5. push 8° left, 29 × 11 px
drag 292 436 248 754 29
frames 136
# 6. push 94° left, 34 × 7 px
drag 399 603 141 587 34
frames 216
# 7. flick 16° left, 5 × 61 px
drag 321 421 219 770 5
frames 51
# 8. push 7° right, 25 × 22 px
drag 235 307 305 884 25
frames 32
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow19
#> {"value": {"eatStars": 3, "status": 2}}
