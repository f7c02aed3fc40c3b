#! --data-dir @tmpdir --scene Level_meadow_002
# Level 2 on its own (debug mode: nothing stored): one flick lifts the ball over the low wall and it
# rolls into the goal.
frames 3
call LevelScene LevelScene.OnPlayButtonClicked
#> {"ok": true}
drag 270 300 270 640 3
seconds 2.5
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
