#! --level Level_snow_014 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_014 --stars 3): a win with 3 stars and 1 coins in 6 actions, 26.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 35° left, 18 × 20 px
drag 378 443 162 747 18
frames 142
# 2. flick 28° right, 2 × 41 px
drag 241 541 299 650 2
frames 414
# 3. push 49° right, 11 × 21 px
drag 175 512 365 679 11
frames 420
# 4. flick 52° right, 1 × 33 px
drag 244 575 296 615 1
frames 360
# 5. flick 27° left, 3 × 37 px
drag 304 529 236 662 3
frames 130
# 6. flick 8° left, 2 × 46 px
drag 280 526 260 664 2
frames 46
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow13
#> {"value": {"eatStars": 3, "status": 2}}
