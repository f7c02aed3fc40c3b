#! --level Level_desert_001 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_001 --stars 3): a win with 3 stars and 5 coins in 8 actions, 21.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 3° left, 1 × 41 px
drag 272 554 268 636 1
frames 116
# 2. flick 15° right, 2 × 32 px
drag 257 548 283 642 2
frames 420
# 3. flick 42° left, 4 × 27 px
drag 315 545 225 645 4
frames 420
# 4. push 172° left, 32 × 14 px
drag 301 827 239 364 32
frames 10
# 5. push 33° left, 38 × 12 px
drag 392 407 148 784 38
frames 7
# 6. push 127° left, 22 × 14 px
drag 400 693 140 497 22
frames 52
# 7. push 76° right, 25 × 18 px
drag 48 539 492 652 25
frames 19
# 8. flick 17° left, 3 × 44 px
drag 296 511 244 680 3
frames 74
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 5}
prefs get level_data_desert0
#> {"value": {"eatStars": 3, "status": 2}}
