#! --data-dir @tmpdir --cloud fake --ads fake
# A finger held on a button shrinks it to 0.95 of its size until it lifts, and the lift still clicks:
# Achievements on the main menu, then Skip Level (a video button) on the lose dialog, whose gentle pulse
# waits while the finger holds it.
prefs set local_difficulty int 1
wait 2.5
touch began 270 270
frames 3
get Canvas/safe/achievements
#> ~1e-6 {"value": {"scale": [0.95, 0.95, 0.95]}}
touch ended 270 270
frames 1
get Canvas/safe/achievements
#> {"value": {"scale": [1, 1, 1]}}
wait 2
scene
#> {"value": {"active": "achievement"}}
load Level_meadow_001
frames 2
ads ready on
#> {"ok": true}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 400 640 3
# The revive offer runs out; Skip Level shows, pulsing while a video is ready.
seconds 8.5
get Canvas/loseDialog/frame/skip
#> {"value": {"activeSelf": true}}
touch began 270 410
frames 20
get Canvas/loseDialog/frame/skip
#> ~1e-6 {"value": {"scale": [0.95, 0.95, 0.95]}}
touch ended 270 410
frames 1
get Canvas/loseDialog/frame/skip
#> {"value": {"scale": [1, 1, 1]}}
events
#> {"value": [{"name": "ns_config_success"}, {"name": "ns_game_start_level"}, {"name": "ns_game_revive_prompt"}, {"name": "ns_ad_impression"}, {"name": "ns_ad_show_rewarded"}, {"name": "ns_game_skip_level_open"}]}
