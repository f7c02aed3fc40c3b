#! --level Level_desert_015_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_015_bonus --stars 3): a win with 0 stars and 24 coins in 3 actions, 5.1 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 19° left, 16 × 21 px
drag 329 429 211 762 16
frames 130
# 2. flick 9° right, 2 × 35 px
drag 262 544 278 647 2
frames 39
# 3. push 15° right, 33 × 23 px
drag 188 289 352 901 27
frames 78
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 24}
