#! --level Level_snow_015_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_015_bonus --stars 3): a win with 0 stars and 33 coins in 3 actions, 12.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 2° right, 4 × 33 px
drag 267 512 273 678 4
frames 420
# 2. push 102° left, 38 × 16 px
drag 515 647 25 543 31
frames 207
# 3. flick 7° left, 3 × 36 px
drag 278 523 262 667 3
frames 70
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 33}
