#! --level Level_desert_015_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_015_bonus --stars 3): a win with 0 stars and 9 coins in 1 actions, 2.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 1° left, 4 × 43 px
drag 272 487 268 704 4
frames 136
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 9}
