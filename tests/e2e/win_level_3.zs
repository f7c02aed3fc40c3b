#! --data-dir @tmpdir --cloud fake --ads fake
# Level 3 from the splash, chosen as the level select would choose it, and won: a push along the narrow bridge onto the island before the gap, then flicks over the gap into the goal.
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
# 1. push 3° right, 35 × 19 px
drag 256 289 284 902 32
frames 100
# 2. flick 13° left, 1 × 58 px
drag 283 539 257 651 1
frames 10
# 3. flick 100° left, 5 × 40 px
drag 389 617 151 573 5
frames 56
# 4. flick 1° left, 4 × 77 px
drag 273 402 267 788 4
frames 70
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 3}
prefs get LastSelectLevel
#> {"value": 2}
prefs get level_data_meadow2
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":2,\"eatStars\":2,\"eatCoins\":3,\"eatCoinsSet\":[0,1,2],\"status\":2}"}
get DataManager ZarnoDataManager.coins
#> {"value": 103}
