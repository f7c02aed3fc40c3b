#! --data-dir @tmpdir --cloud fake --ads fake
# Level 4 from the splash, chosen as the level select would choose it, and won: the blocks: two flicks up the clear lane between them.
# The success dialog shows and the level is stored as passed.
wait 2.5
set DataManager ZarnoDataManager.SelectedLevel 3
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
#> {"value": {"active": "Level_meadow_004"}}
get BallHolder
#= spawn position
click Canvas/startMenu/panel/play
#> {"ok": true}
# Pressing Play leaves the ball where it spawned.
seconds 1
get BallHolder/Ball
#> ~0.001 {"value": {"position": "$spawn"}}
drag 270 300 270 640 3
seconds 2.5
drag 270 300 270 640 3
seconds 2.5
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 4}
prefs get LastSelectLevel
#> {"value": 3}
prefs get level_data_meadow3
#> {"value": {"theme": "meadow", "levelNo": 3, "status": 2}}
