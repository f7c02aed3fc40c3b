#! --level Level_meadow_010_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_010_bonus --stars 3): a win with 0 stars and 9 coins in 1 actions, 2.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 3° left, 1 × 79 px
drag 274 517 266 674 1
frames 140
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 9}
