#! --level Level_desert_013 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_013 --stars 3): a win with 2 stars and 4 coins in 4 actions, 12.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 3° left, 18 × 20 px
drag 281 410 259 780 18
frames 136
# 2. push 10° right, 16 × 13 px
drag 251 483 289 707 16
frames 420
# 3. flick 15° left, 2 × 43 px
drag 287 533 253 657 2
frames 88
# 4. flick 24° right, 4 × 60 px
drag 210 458 330 732 4
frames 63
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert12
#> {"value": {"eatStars": 2, "status": 2}}
