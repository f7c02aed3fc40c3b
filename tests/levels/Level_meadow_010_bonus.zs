#! --level Level_meadow_010_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_010_bonus --stars 3): a win with 0 stars and 27 coins in 3 actions, 12.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 17° left, 16 × 22 px
drag 325 417 215 773 16
frames 116
# 2. push 19° left, 5 × 21 px
drag 290 534 250 656 5
frames 420
# 3. push 8° right, 34 × 18 px
drag 229 296 311 895 33
frames 134
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 27}
