#! --level Level_snow_008 --data-dir @tmpdir --seed 1 --cloud none --ads fake
# Found by the automatic player (zarno --solve Level_snow_008 --stars 3): a win with 3 stars and 2 coins in 4 actions, 17.3 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 7° left, 16 × 21 px
drag 290 420 250 771 16
frames 130
# 2. flick 24° right, 5 × 92 px
drag 159 341 381 849 5
frames 420
# 3. flick 71° left, 5 × 30 px
drag 356 566 184 625 5
frames 389
# 4. flick 4° left, 2 × 82 px
drag 280 473 260 717 2
frames 63
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 2}
prefs get level_data_snow7
#> {"value": {"eatStars": 3, "status": 2}}
