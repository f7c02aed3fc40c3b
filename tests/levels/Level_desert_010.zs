#! --level Level_desert_010 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_010 --stars 3): a win with 3 stars and 4 coins in 8 actions, 43.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. push 28° left, 32 × 10 px
drag 348 446 192 744 32
frames 394
# 3. push 113° right, 14 × 21 px
drag 124 659 416 532 14
frames 420
# 4. push 55° right, 30 × 17 px
drag 57 447 483 744 30
frames 420
# 5. push 1° left, 23 × 17 px
drag 273 385 267 805 23
frames 420
# 6. push 85° left, 33 × 11 px
drag 456 579 84 611 33
frames 237
# 7. flick 77° right, 4 × 98 px
drag 31 542 509 649 4
frames 353
# 8. flick 29° left, 2 × 96 px
drag 340 469 200 722 2
frames 44
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert9
#> {"value": {"eatStars": 3, "status": 2}}
