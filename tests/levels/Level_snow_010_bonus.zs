#! --level Level_snow_010_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_010_bonus --stars 3): a win with 0 stars and 36 coins in 7 actions, 33.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° right, 4 × 33 px
drag 267 512 273 678 4
frames 420
# 2. push 58° left, 15 × 8 px
drag 325 561 215 629 15
frames 349
# 3. push 129° right, 33 × 24 px
drag 23 793 517 398 25
frames 368
# 4. push 18° right, 33 × 12 px
drag 204 398 336 793 33
frames 118
# 5. flick 65° left, 1 × 46 px
drag 311 576 229 615 1
frames 81
# 6. push 130° right, 31 × 10 px
drag 153 694 387 496 31
frames 420
# 7. flick 2° right, 3 × 61 px
drag 265 474 275 717 3
frames 132
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 36}
