#! --level Level_snow_009 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_009 --stars 3): a win with 3 stars and 1 coins in 6 actions, 27.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 69° right, 21 × 15 px
drag 113 534 427 656 21
frames 300
# 2. flick 0°, 2 × 67 px
drag 270 494 270 696 2
frames 420
# 3. flick 111° left, 1 × 49 px
drag 316 613 224 578 1
frames 261
# 4. push 76° right, 13 × 21 px
drag 126 560 414 631 13
frames 380
# 5. flick 78° left, 4 × 35 px
drag 356 577 184 614 4
frames 104
# 6. push 11° left, 38 × 9 px
drag 305 416 235 775 38
frames 92
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow8
#> {"value": {"eatStars": 3, "status": 2}}
