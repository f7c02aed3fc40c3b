#! --data-dir @tmpdir
# A finger (the console's tap, through the input system) presses the main menu's Play button at
# its place on a 540 x 960 screen: the touch reaches the UI and the game's touch list alike.
wait 2.5
scene
#> {"value": {"active": "Start"}}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
tap 270 440
#> {"ok": true}
wait 2
scene
#> {"value": {"active": "Level_meadow_001"}}
