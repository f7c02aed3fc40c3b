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
# 1. flick 7° left, 1 × 53 px
drag 276 542 264 648 1
frames 252
# 2. flick 27° right, 5 × 83 px
drag 155 374 385 817 5
frames 12
# 3. rub 60 strokes
drag 243 595 297 595 60
frames 41
# 4. push 2° right, 38 × 21 px
drag 261 295 279 896 27
frames 420
# 5. flick 4° right, 3 × 72 px
drag 260 451 280 739 3
frames 150
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 5}
prefs get LastSelectLevel
#> {"value": 4}
prefs get level_data_meadow4
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":4,\"eatStars\":2,\"eatCoins\":1,\"eatCoinsSet\":[0],\"status\":2}"}
get DataManager ZarnoDataManager.coins
#> {"value": 101}
