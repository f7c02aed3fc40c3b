#! --data-dir @tmpdir --scene Level_meadow_005
# Level 5 on its own (debug mode: nothing stored) is won with two moves: the ramp: a flick to the ramp, a second flick up to the raised goal.
frames 3
call LevelScene LevelScene.OnPlayButtonClicked
#> {"ok": true}
drag 270 300 270 640 3
seconds 2.5
drag 270 300 270 640 3
seconds 2.5
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
