#! --data-dir @tmpdir --scene Level_meadow_004
# Level 4 on its own (debug mode: nothing stored) is won with two moves: blocks: a slanted flick past the first block, a second flick.
frames 3
call LevelScene LevelScene.OnPlayButtonClicked
#> {"ok": true}
drag 270 300 300 640 3
seconds 2.5
drag 270 300 270 640 3
seconds 2.5
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
