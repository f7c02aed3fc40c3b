#! --level Level_snow_010_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_010_bonus --stars 3): a win with 0 stars and 39 coins in 3 actions, 13.4 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 0°, 22 × 9 px
drag 270 493 270 698 22
frames 286
# 2. push 1° left, 35 × 18 px
drag 275 295 265 895 33
frames 420
# 3. flick 2° left, 2 × 69 px
drag 274 491 266 699 2
frames 32
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 39}
