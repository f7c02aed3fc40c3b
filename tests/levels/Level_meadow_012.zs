#! --level Level_meadow_012 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_012 --stars 3): a win with 3 stars and 4 coins in 6 actions, 31.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 1° left, 3 × 58 px
drag 271 479 269 711 3
frames 420
# 2. flick 20° left, 3 × 32 px
drag 292 534 248 656 3
frames 420
# 3. flick 61° right, 1 × 36 px
drag 238 578 302 613 1
frames 104
# 4. flick 16° right, 1 × 38 px
drag 259 559 281 632 1
frames 420
# 5. push 23° left, 35 × 21 px
drag 398 296 142 894 30
frames 214
# 6. flick 26° left, 1 × 41 px
drag 288 558 252 632 1
frames 223
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_meadow11
#> {"value": {"eatStars": 3, "status": 2}}
