#! --level Level_snow_010_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_010_bonus --stars 3): a win with 0 stars and 15 coins in 1 actions, 2.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 1° right, 5 × 84 px
drag 267 342 273 848 5
frames 130
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 15}
