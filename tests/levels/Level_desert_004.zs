#! --level Level_desert_004 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_004 --stars 3): a win with 3 stars and 1 coins in 6 actions, 20.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 34° left, 3 × 33 px
drag 307 541 233 649 3
frames 385
# 2. flick 7° left, 2 × 35 px
drag 276 543 264 647 2
frames 184
# 3. flick 30° right, 2 × 61 px
drag 224 516 316 675 2
frames 99
# 4. push 15° right, 23 × 15 px
drag 223 423 317 767 23
frames 126
# 5. push 72° left, 9 × 14 px
drag 337 573 203 617 9
frames 332
# 6. flick 14° left, 2 × 35 px
drag 282 545 258 646 2
frames 43
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_desert3
#> {"value": {"eatStars": 3, "status": 2}}
