#! --data-dir @tmpdir --cloud fake --ads fake
# Level 2 from the splash, chosen as the level select would choose it, and won: the low wall stands too far for a flick from the start: a soft flick rolls the ball up to it and a hard one lifts it over the wall, through the star above it, into the goal.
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
# 1. flick 2° right, 4 × 33 px
drag 267 512 273 678 4
frames 420
# 2. flick 0°, 4 × 93 px
drag 271 363 269 828 4
frames 150
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 2}
prefs get LastSelectLevel
#> {"value": 1}
prefs get level_data_meadow1
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":1,\"eatStars\":3,\"eatCoins\":6,\"eatCoinsSet\":[0,1,2,3,4,5],\"status\":2}"}
get DataManager ZarnoDataManager.coins
#> {"value": 106}
