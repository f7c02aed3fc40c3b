#! --level Level_desert_010_bonus --data-dir @tmpdir --seed 6 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_010_bonus --stars 3): a win with 0 stars and 24 coins in 2 actions, 6.0 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 18° right, 18 × 20 px
drag 214 418 326 773 18
frames 142
# 2. push 0°, 35 × 18 px
drag 270 295 270 895 33
frames 160
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 24}
