#! --level Level_meadow_005_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_005_bonus --stars 3): a win with 0 stars and 9 coins in 1 actions, 2.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° right, 4 × 91 px
drag 263 367 277 823 4
frames 123
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 9}
