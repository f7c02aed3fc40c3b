#! --level Level_desert_005_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_005_bonus --stars 3): a win with 0 stars and 21 coins in 2 actions, 7.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 36° left, 5 × 24 px
drag 313 537 227 653 5
frames 337
# 2. flick 1° left, 3 × 97 px
drag 273 402 267 789 3
frames 104
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 21}
