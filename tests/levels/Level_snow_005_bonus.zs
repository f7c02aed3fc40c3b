#! --level Level_snow_005_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_005_bonus --stars 3): a win with 0 stars and 12 coins in 1 actions, 4.7 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° right, 4 × 36 px
drag 267 506 273 685 4
frames 277
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 12}
