#! --data-dir @tmpdir --cloud fake --ads fake
# The music as a player meets it: the menus' loop from the splash through the menu and the level
# select, the meadow's loop in a meadow level, held by the sound switch and back where it was when
# the switch is on again, sunk under the win fanfare and back a second after it, and the menus'
# loop again at home.
frames 2
music
#> {"value": {"track": "menu", "playing": "menu", "muted": false}}
seconds 2.5
scene
#> {"value": {"active": "Start"}}
music
#> {"value": {"track": "menu", "playing": "menu", "ducked": false, "fade": 1, "volume": 0.8}}
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
# The sound switch in the settings holds the music; on again, the same track goes on.
click Canvas/safe/settings
#> {"ok": true}
click Canvas/windows/settings/frame/sound
#> {"ok": true}
music
#> {"value": {"track": "menu", "playing": "menu", "muted": true}}
prefs get SoundOn
#> {"value": 0}
click Canvas/windows/settings/frame/sound
#> {"ok": true}
music
#> {"value": {"track": "menu", "playing": "menu", "muted": false, "fade": 1}}
click Canvas/windows/settings/frame/close
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "LevelSelect"}}
music
#> {"value": {"track": "menu", "playing": "menu", "fade": 1}}
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_001"}}
seconds 1
music
#> {"value": {"track": "meadow", "playing": "meadow", "ducked": false, "fade": 1, "volume": 0.8}}
click Canvas/startMenu/panel/play
#> {"ok": true}
seconds 1
# The winning flick of level 1; the fanfare plays as the ball enters the goal, under two seconds on.
drag 270 300 270 640 3
#> {"ok": true}
seconds 3
music
#> ~0.01 {"value": {"track": "meadow", "ducked": true, "duckDb": -10, "volume": 0.253}}
seconds 3.5
music
#> {"value": {"track": "meadow", "ducked": false, "duckDb": 0, "volume": 0.8}}
# Home, as the level's home button would.
load Start
#> {"ok": true}
scene
#> {"value": {"active": "Start"}}
seconds 1.5
music
#> {"value": {"track": "menu", "playing": "menu", "fade": 1}}
