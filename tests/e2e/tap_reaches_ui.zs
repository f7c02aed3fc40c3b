#! --data-dir @tmpdir
# A finger (the console's tap, through the input system) presses the start screen's Play button at
# its place on a 540 x 960 screen: the touch reaches the UI and the game's touch list alike.
wait 2.5
scene
#> {"value": {"active": "Start"}}
tap 270 440
#> {"ok": true}
wait 2
scene
#> {"value": {"active": "Level_meadow_001"}}
