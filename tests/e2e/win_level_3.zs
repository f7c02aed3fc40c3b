#! --data-dir @tmpdir --cloud fake --ads fake
# Level 3 from the splash, chosen as the level select would choose it, and won: two pushes along the narrow bridge onto the island before the gap, then a flick over the gap into the goal.
# The success dialog shows and the level is stored as passed.
seconds 2.5
set DataManager ZarnoDataManager.SelectedLevel 2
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
#> {"value": {"active": "Level_meadow_003"}}
get BallHolder
#= spawn position
click Canvas/startMenu/panel/play
#> {"ok": true}
# Pressing Play leaves the ball where it spawned.
seconds 1
get BallHolder/Ball
#> ~0.001 {"value": {"position": "$spawn"}}
# 1. push 7° right, 20 × 23 px
drag 238 355 302 835 20
frames 24
# 2. push 7° left, 15 × 21 px
drag 290 425 250 765 15
frames 132
# 3. flick 5° left, 4 × 77 px
drag 287 404 253 786 4
frames 150
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 3}
prefs get LastSelectLevel
#> {"value": 2}
prefs get level_data_meadow2
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":2,\"eatStars\":3,\"eatCoins\":5,\"eatCoinsSet\":[0,1,2,3,4],\"status\":2}"}
get DataManager ZarnoDataManager.coins
#> {"value": 105}
