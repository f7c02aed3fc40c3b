#! --level Level_snow_018 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_018 --stars 3): a win with 3 stars and 1 coins in 8 actions, 28.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 24° right, 4 × 33 px
drag 236 519 304 671 4
frames 420
# 2. push 79° left, 38 × 16 px
drag 516 546 24 644 31
frames 138
# 3. flick 3° right, 4 × 82 px
drag 258 390 282 800 4
frames 121
# 4. tap to stop
tap 270 595
frames 40
# 5. push 8° left, 21 × 18 px
drag 297 403 243 787 21
frames 420
# 6. push 7° left, 7 × 22 px
drag 281 506 259 684 7
frames 376
# 7. push 27° right, 8 × 22 px
drag 226 507 314 683 8
frames 65
# 8. flick 16° right, 1 × 62 px
drag 253 535 287 655 1
frames 56
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_snow17
#> {"value": {"eatStars": 3, "status": 2}}
