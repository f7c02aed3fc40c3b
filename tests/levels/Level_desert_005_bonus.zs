#! --level Level_desert_005_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_005_bonus --stars 3): a win with 0 stars and 12 coins in 1 actions, 2.1 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 1° left, 3 × 39 px
drag 272 518 268 673 3
frames 121
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 12}
