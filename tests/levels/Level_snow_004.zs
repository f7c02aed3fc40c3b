#! --level Level_snow_004 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_004 --stars 3): a win with 2 stars and 3 coins in 7 actions, 22.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 18° right, 2 × 65 px
drag 239 503 301 687 2
frames 146
# 2. flick 21° left, 3 × 32 px
drag 293 536 247 654 3
frames 420
# 3. push 86° right, 34 × 14 px
drag 28 578 512 612 34
frames 91
# 4. flick 7° left, 3 × 36 px
drag 278 523 262 667 3
frames 408
# 5. push 35° left, 10 × 24 px
drag 346 486 194 704 10
frames 81
# 6. flick 54° right, 1 × 42 px
drag 236 570 304 620 1
frames 86
# 7. flick 8° right, 5 × 60 px
drag 245 416 295 775 5
frames 55
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_snow3
#> {"value": {"eatStars": 2, "status": 2}}
