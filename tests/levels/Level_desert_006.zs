#! --level Level_desert_006 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_006 --stars 3): a win with 3 stars and 5 coins in 8 actions, 36.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 31° left, 40 × 13 px
drag 412 364 128 827 40
frames 420
# 2. flick 47° left, 5 × 97 px
drag 482 398 58 792 5
frames 397
# 3. flick 139° left, 2 × 83 px
drag 352 690 188 500 2
frames 109
# 4. flick 36° left, 5 × 37 px
drag 335 507 205 684 5
frames 39
# 5. flick 20° right, 4 × 39 px
drag 237 504 303 687 4
frames 420
# 6. push 8° right, 5 × 20 px
drag 261 536 279 655 5
frames 345
# 7. flick 94° left, 4 × 91 px
drag 496 612 44 578 4
frames 321
# 8. flick 5° left, 4 × 42 px
drag 279 490 261 700 4
frames 65
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_desert5
#> {"value": {"eatStars": 3, "status": 2}}
