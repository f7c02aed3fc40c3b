#! --level Level_snow_020_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_020_bonus --stars 3): a win with 0 stars and 16 coins in 1 actions, 2.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 3° left, 4 × 41 px
drag 276 492 264 698 4
frames 168
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 16}
