#! --level Level_snow_017 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_017 --stars 3): a win with 1 stars and 1 coins in 4 actions, 4.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 22° right, 2 × 44 px
drag 246 534 294 656 2
frames 41
# 2. push 41° right, 18 × 6 px
drag 230 550 310 641 18
frames 30
# 3. push 59° left, 14 × 23 px
drag 419 507 121 683 14
frames 83
# 4. flick 6° right, 1 × 77 px
drag 262 519 278 672 1
frames 90
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 1}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow16
#> {"value": {"eatStars": 1, "status": 2}}
