#! --level Level_desert_011 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_011 --stars 3): a win with 3 stars and 3 coins in 7 actions, 21.1 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 5° left, 18 × 20 px
drag 286 410 254 781 18
frames 142
# 2. push 60° right, 8 × 15 px
drag 212 561 328 629 8
frames 42
# 3. flick 15° left, 2 × 43 px
drag 287 533 253 657 2
frames 88
# 4. flick 45° right, 1 × 85 px
drag 210 535 330 655 1
frames 386
# 5. push 40° left, 38 × 9 px
drag 389 455 151 736 38
frames 420
# 6. flick 53° left, 4 × 68 px
drag 406 493 134 698 4
frames 51
# 7. flick 12° right, 2 × 42 px
drag 257 534 283 657 2
frames 50
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 3}
prefs get level_data_desert10
#> {"value": {"eatStars": 3, "status": 2}}
