#! --data-dir @tmpdir --cloud fake --ads fake
# Level 5 from the splash, chosen as the level select would choose it, and won: the ice block in the fence's only opening holds the ball until it is rubbed free, then on to the goal.
# The success dialog shows and the level is stored as passed.
seconds 2.5
set DataManager ZarnoDataManager.SelectedLevel 4
#> {"ok": true}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
# The level select starts the selected level, as its level button would.
call LevelSelect LevelSelectScene.OnLevelPlay
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_005"}}
get BallHolder
#= spawn position
click Canvas/startMenu/panel/play
#> {"ok": true}
# Pressing Play leaves the ball where it spawned.
seconds 1
get BallHolder/Ball
#> ~0.001 {"value": {"position": "$spawn"}}
# 1. flick 3° left, 3 × 66 px
drag 278 463 262 727 3
frames 232
# 2. flick 9° right, 3 × 71 px
drag 248 455 292 735 3
frames 12
# 3. rub 71 strokes
drag 243 595 297 595 71
frames 29
# 4. flick 18° right, 1 × 43 px
drag 257 554 283 637 1
frames 118
# 5. flick 18° right, 34 × 26 px
drag 170 289 370 901 24
frames 108
# 6. flick 1° left, 1 × 49 px
drag 271 547 269 644 1
frames 76
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 5}
prefs get LastSelectLevel
#> {"value": 4}
prefs get level_data_meadow4
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":4,\"eatStars\":0,\"eatCoins\":3,\"eatCoinsSet\":[0,1,2],\"status\":2}"}
get DataManager ZarnoDataManager.coins
#> {"value": 103}
