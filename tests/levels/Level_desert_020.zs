#! --level Level_desert_020 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_020 --stars 3): a win with 2 stars and 4 coins in 3 actions, 11.2 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. flick 16° right, 1 × 39 px
drag 259 557 281 633 1
frames 420
# 3. flick 5° left, 2 × 85 px
drag 282 468 258 722 2
frames 84
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 2}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert19
#> {"value": {"eatStars": 2, "status": 2}}
