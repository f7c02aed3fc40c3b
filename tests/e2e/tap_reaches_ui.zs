#! --data-dir @tmpdir
# A finger (the console's tap, through the input system) presses the main menu's Play button, the
# meadow's card on the level select and its first level's button, each at its place on a 540 x 960
# screen: the touches reach the UI and the game's touch list alike.
seconds 2.5
scene
#> {"value": {"active": "Start"}}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
tap 270 440
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "LevelSelect"}}
tap 270 450
#> {"ok": true}
get Canvas/levelPanel
#> {"value": {"activeSelf": true}}
tap 80 490
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_001"}}
