#! --level Level_meadow_005_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_005_bonus --stars 3): a win with 0 stars and 21 coins in 2 actions, 5.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 23° right, 16 × 21 px
drag 202 432 338 758 16
frames 130
# 2. push 2° left, 35 × 18 px
drag 281 295 259 895 33
frames 146
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 21}
