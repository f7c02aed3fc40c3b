#! --level Level_meadow_020_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_020_bonus --stars 3): a win with 0 stars and 42 coins in 2 actions, 10.6 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 16° right, 4 × 27 px
drag 251 531 289 659 4
frames 420
# 2. push 3° left, 36 × 21 px
drag 286 293 254 898 28
frames 173
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 42}
