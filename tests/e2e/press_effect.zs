#! --data-dir @tmpdir --cloud fake --ads fake
# A finger held on a button shrinks it to 0.95 of its size until it lifts, and the lift still clicks:
# Play on the start screen, then Skip Level (a video button) on the lose dialog, whose gentle pulse
# waits while the finger holds it.
seconds 2.5
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
# Play pulses; under a finger it holds at 0.95 whatever its pulse would show.
touch began 270 425
frames 20
get Canvas/safe/play
#> ~1e-6 {"value": {"scale": [0.95, 0.95, 0.95]}}
touch ended 270 425
frames 1
get Canvas/safe/play
# (the pulse takes the scale again)
seconds 2
scene
#> {"value": {"active": "LevelSelect"}}
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_001"}}
ads ready on
#> {"ok": true}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 400 640 3
# The revive offer runs out; Skip Level shows, pulsing while a video is ready.
seconds 8.5
get Canvas/loseDialog/frame/skip
#> {"value": {"activeSelf": true}}
touch began 270 474
frames 20
get Canvas/loseDialog/frame/skip
#> ~1e-6 {"value": {"scale": [0.95, 0.95, 0.95]}}
touch ended 270 474
frames 1
get Canvas/loseDialog/frame/skip
#> {"value": {"scale": [1, 1, 1]}}
events
#> {"value": [{"name": "ns_config_success"}, {"name": "ns_game_start_level"}, {"name": "ns_game_revive_prompt"}, {"name": "ns_ad_impression"}, {"name": "ns_ad_show_rewarded"}, {"name": "ns_game_skip_level_open"}]}
