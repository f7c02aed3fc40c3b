#! --level Level_desert_006 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_desert_006 --stars 3): a win with 3 stars and 4 coins in 8 actions, 34.8 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 22° right, 16 × 21 px
drag 204 431 336 759 16
frames 130
# 2. push 24° right, 9 × 18 px
drag 234 514 306 677 9
frames 420
# 3. flick 23° left, 4 × 30 px
drag 299 525 241 665 4
frames 420
# 4. push 52° right, 38 × 20 px
drag 29 404 511 786 30
frames 94
# 5. push 11° right, 33 × 15 px
drag 221 343 319 847 33
frames 420
# 6. push 51° left, 15 × 24 px
drag 417 478 123 713 15
frames 93
# 7. push 139° left, 31 × 21 px
drag 484 844 56 346 31
frames 286
# 8. flick 5° left, 4 × 42 px
drag 279 490 261 700 4
frames 61
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 4}
prefs get level_data_desert5
#> {"value": {"eatStars": 3, "status": 2}}
