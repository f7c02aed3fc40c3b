#! --level Level_meadow_015_bonus --data-dir @tmpdir --seed 2 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_015_bonus --stars 3): a win with 0 stars and 24 coins in 3 actions, 12.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 29° left, 8 × 17 px
drag 308 526 232 664 8
frames 81
# 2. push 0°, 14 × 17 px
drag 271 470 269 721 14
frames 420
# 3. push 0°, 33 × 23 px
drag 272 290 268 901 26
frames 169
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 24}
