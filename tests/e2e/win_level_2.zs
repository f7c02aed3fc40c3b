#! --data-dir @tmpdir --cloud fake --ads fake
# Level 2 from the splash, chosen as the level select would choose it, and won: the low wall stands too far for a flick from the start: a push rolls the ball up to it and flicks lift it over the wall and into the goal.
# The success dialog shows and the level is stored as passed.
seconds 2.5
set DataManager ZarnoDataManager.SelectedLevel 1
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
#> {"value": {"active": "Level_meadow_002"}}
get BallHolder
#= spawn position
click Canvas/startMenu/panel/play
#> {"ok": true}
# Pressing Play leaves the ball where it spawned.
frames 63
get BallHolder/Ball
#> ~0.001 {"value": {"position": "$spawn"}}
drag 246 366 294 824 36
frames 130
drag 293 536 247 654 3
frames 370
drag 187 490 353 700 3
frames 420
drag 267 548 273 642 1
frames 60
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 2}
prefs get LastSelectLevel
#> {"value": 1}
prefs get level_data_meadow1
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":1,\"eatStars\":3,\"eatCoins\":3,\"eatCoinsSet\":[0,1,4],\"status\":2}"}
get DataManager ZarnoDataManager.coins
#> {"value": 103}
