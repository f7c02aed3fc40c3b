#! --level Level_snow_010 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_010 --stars 3): a win with 3 stars and 2 coins in 4 actions, 18.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 18° left, 4 × 64 px
drag 321 443 219 747 4
frames 420
# 2. flick 0°, 5 × 76 px
drag 270 366 270 825 5
frames 334
# 3. push 34° left, 32 × 10 px
drag 365 457 175 733 32
frames 142
# 4. push 10° left, 35 × 19 px
drag 323 290 217 900 32
frames 132
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow9
#> {"value": {"eatStars": 3, "status": 2}}
