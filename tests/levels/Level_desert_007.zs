#! --level Level_desert_007 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_007 --stars 3): a win with 3 stars and 4 coins in 2 actions, 4.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 7° left, 18 × 21 px
drag 294 402 246 789 18
frames 146
# 2. flick 7° right, 6 × 99 px
drag 233 301 307 890 5
frames 86
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert6
#> {"value": {"eatStars": 3, "status": 2}}
