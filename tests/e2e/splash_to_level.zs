#! --data-dir @tmpdir --cloud fake --ads fake
# From the splash screen to the first level and back home: the splash waits for the cloud, loads the
# main menu; play opens level 1 in its ready state; play, pause, resume and home behave, and the
# level record and the analytics show it.
seconds 2.5
scene
#> {"ok": true, "value": {"active": "Start", "persistent": ["CloudStat", "AdsManager", "DataManager", "SoundManager", "MusicManager", "LocalizationManager", "Notifications"]}}
get Canvas/safe/currency/coins/count Text.text
#> {"ok": true, "value": "100"}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 1.5
# The level select: the meadow's card opens its levels; level 1 starts.
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 1.5
scene
#> {"value": {"active": "Level_meadow_001"}}
get Canvas/safe/hud/title Text.text
#> {"value": "Meadow-LV.1"}
get Canvas/safe/hud/coins/count Text.text
#> {"value": "0/4"}
get Canvas/safe/hud/stars/count Text.text
#> {"value": "0/3"}
get BallHolder
#> {"ok": true}
find tag Ball
#> {"ok": true, "value": ["BallHolder/Ball"]}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
get Canvas/safe/hud/pause
#> {"value": {"activeSelf": false}}
click Canvas/startMenu/panel/play
#> {"ok": true}
get LevelScene LevelScene.gamePlaying
#> {"value": true}
seconds 1
click Canvas/safe/hud/pause
#> {"ok": true}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
get LevelScene LevelScene.timeSpan
#> ~0.05 {"value": 1.0}
#= paused
seconds 1
get LevelScene LevelScene.timeSpan
#> {"value": "$paused"}
click Canvas/pauseMenu/frame/resume
#> {"ok": true}
get LevelScene LevelScene.gamePlaying
#> {"value": true}
click Canvas/safe/hud/pause
#> {"ok": true}
click Canvas/pauseMenu/frame/home
#> {"ok": true}
seconds 1.5
scene
#> {"value": {"active": "Start"}}
prefs get level_data_meadow0
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":0,\"eatStars\":0,\"eatCoins\":0,\"eatCoinsSet\":[],\"status\":1}"}
events
#> {"ok": true, "value": [{"name": "ns_config_success", "params": []}, {"name": "ns_game_start_level", "params": [["theme", "meadow"], ["level", 1], ["local_difficulty", "MEDIUM"], ["global_difficulty", 100]]}, {"name": "ns_game_end_level", "params": [["theme", "meadow"], ["level", 1], ["local_difficulty", "MEDIUM"], ["global_difficulty", 100], ["coins", 0], ["stars", 0], ["time", 1], ["result", "fail"]]}]}
# A button sound for each press: the difficulty popup's OK and play on the main menu, the theme card
# and the level button of the level select, play on the card, pause, resume, pause and home (the last
# four while the game clock stands).
sounds
#> {"ok": true, "value": [{"clip": "button"}, {"clip": "button"}, {"clip": "button"}, {"clip": "button"}, {"clip": "button"}, {"clip": "button"}, {"clip": "button"}, {"clip": "button"}, {"clip": "button"}]}
