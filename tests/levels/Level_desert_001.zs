#! --level Level_desert_001 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_001 --stars 3): a win with 3 stars and 3 coins in 6 actions, 16.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. push 52° right, 11 × 23 px
drag 159 510 381 680 11
frames 52
# 3. push 31° right, 34 × 22 px
drag 91 292 449 899 31
frames 420
# 4. flick 60° left, 5 × 55 px
drag 412 513 128 677 5
frames 101
# 5. flick 11° left, 3 × 53 px
drag 289 491 251 699 3
frames 111
# 6. flick 5° left, 2 × 41 px
drag 275 534 265 657 2
frames 81
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_desert0
#> {"value": {"eatStars": 3, "status": 2}}
