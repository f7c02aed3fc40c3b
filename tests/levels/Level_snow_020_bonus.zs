#! --level Level_snow_020_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_020_bonus --stars 3): a win with 0 stars and 36 coins in 7 actions, 26.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 3° left, 18 × 20 px
drag 278 409 262 781 18
frames 142
# 2. push 81° left, 35 × 18 px
drag 514 557 26 634 27
frames 381
# 3. push 82° right, 37 × 10 px
drag 80 568 460 622 37
frames 68
# 4. push 21° left, 39 × 8 px
drag 328 444 212 746 39
frames 420
# 5. flick 23° right, 3 × 30 px
drag 247 540 293 651 3
frames 222
# 6. push 19° left, 32 × 16 px
drag 353 353 187 838 32
frames 128
# 7. flick 2° right, 4 × 50 px
drag 265 469 275 721 4
frames 43
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 36}
