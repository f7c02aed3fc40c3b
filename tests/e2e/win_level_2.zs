#! --data-dir @tmpdir --cloud fake --ads fake
# Level 2 from the splash, chosen as the level select would choose it, and won: the low wall: one flick lifts the ball over it and it rolls into the goal.
# The success dialog shows and the level is stored as passed.
wait 2.5
set DataManager ZarnoDataManager.SelectedLevel 1
#> {"ok": true}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
wait 2
# The level select starts the selected level, as its level button would.
call LevelSelect LevelSelectScene.OnLevelPlay
#> {"ok": true}
wait 2
scene
#> {"value": {"active": "Level_meadow_002"}}
get BallHolder
#= spawn position
click Canvas/startMenu/panel/play
#> {"ok": true}
# Pressing Play leaves the ball where it spawned.
seconds 1
get BallHolder/Ball
#> ~0.001 {"value": {"position": "$spawn"}}
drag 270 300 270 640 3
seconds 3
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 2}
prefs get LastSelectLevel
#> {"value": 1}
prefs get level_data_meadow1
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":1,\"eatStars\":1,\"eatCoins\":3,\"eatCoinsSet\":[2,3,4],\"status\":2}"}
get DataManager ZarnoDataManager.coins
#> {"value": 103}
