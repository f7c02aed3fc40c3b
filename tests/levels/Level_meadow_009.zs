#! --level Level_meadow_009 --data-dir @tmpdir --seed 1 --cloud none --ads fake --assets /work/tmp/meadowa/v/v9f/assets
# Found by the automatic player (zarno --solve Level_meadow_009 --stars 3): a win with 3 stars and 1 coins in 5 actions, 22.5 s of play.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 9° left, 18 × 20 px
drag 299 411 241 779 18
frames 142
# 2. flick 24° left, 5 × 44 px
drag 324 473 216 717 5
frames 420
# 3. push 137° left, 33 × 23 px
drag 511 850 29 340 30
frames 420
# 4. flick 9° left, 1 × 48 px
drag 278 547 262 643 1
frames 126
# 5. flick 0°, 4 × 61 px
drag 269 443 271 748 4
frames 173
get LevelScene LevelScene.levelWon
#> {"value": true}
get LevelScene LevelScene.currentStars
#> {"value": 3}
get LevelScene LevelScene.currentCoins
#> {"value": 1}
prefs get level_data_meadow8
#> {"value": {"eatStars": 3, "status": 2}}
