#! --level Level_snow_015_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_015_bonus --stars 3): a win with 0 stars and 3 coins in 1 actions, 2.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 4° left, 1 × 78 px
drag 275 517 265 673 1
frames 127
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
