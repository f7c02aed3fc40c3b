#! --level Level_meadow_015_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_015_bonus --stars 3): a win with 0 stars and 24 coins in 1 actions, 2.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° left, 8 × 40 px
drag 277 414 263 776 8
frames 163
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 24}
