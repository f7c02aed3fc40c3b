#! --level Level_desert_020_bonus --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_020_bonus --stars 3): a win with 0 stars and 24 coins in 3 actions, 10.9 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 3° left, 18 × 20 px
drag 278 409 262 781 18
frames 142
# 2. push 6° right, 35 × 18 px
drag 235 288 305 902 34
frames 420
# 3. flick 2° left, 2 × 69 px
drag 274 491 266 699 2
frames 31
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 0}
get LevelScene LevelScene.currentCoins
#> {"value": 24}
