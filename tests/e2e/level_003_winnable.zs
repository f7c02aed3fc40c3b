#! --data-dir @tmpdir --scene Level_meadow_003
# Level 3 on its own (debug mode: nothing stored) is won with two moves: the bridge: a flick across, a short push into the goal.
frames 3
call LevelScene LevelScene.OnPlayButtonClicked
#> {"ok": true}
drag 270 300 270 640 3
seconds 2.5
drag 270 300 270 400 4
seconds 2.5
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
