#! --level Level_meadow_018 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_meadow_018 --stars 3): a win with 3 stars and 2 coins in 7 actions, 28.1 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 29° left, 18 × 20 px
drag 361 432 179 758 18
frames 142
# 2. flick 34° right, 3 × 69 px
drag 194 481 346 709 3
frames 420
# 3. flick 15° left, 2 × 43 px
drag 287 533 253 657 2
frames 88
# 4. push 69° right, 20 × 21 px
drag 66 518 474 672 20
frames 401
# 5. push 19° right, 8 × 20 px
drag 240 510 300 680 8
frames 357
# 6. flick 33° right, 2 × 44 px
drag 233 540 307 651 2
frames 92
# 7. push 15° left, 32 × 19 px
drag 350 297 190 893 32
frames 86
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_meadow17
#> {"value": {"eatStars": 3, "status": 2}}
