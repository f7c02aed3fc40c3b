#! --level Level_snow_018 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_018 --stars 3): a win with 2 stars and 2 coins in 5 actions, 18.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 420
# 2. push 2° left, 31 × 9 px
drag 275 445 265 746 31
frames 238
# 3. push 64° right, 28 × 21 px
drag 28 475 512 716 25
frames 216
# 4. flick 16° right, 5 × 83 px
drag 201 357 339 833 5
frames 116
# 5. flick 12° right, 1 × 99 px
drag 250 498 290 692 1
frames 50
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow17
#> {"value": {"eatStars": 2, "status": 2}}
