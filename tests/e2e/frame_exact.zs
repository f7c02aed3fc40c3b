#! --data-dir @tmpdir --cloud fake --ads fake
# With no wall-clock wait in it, a script is frame-exact: the splash's cloud fetch and every scene load
# land on frames that depend only on the script. (e2e.same_answers_under_load runs this script on
# an idle and on a busy machine and compares every answer.)
seconds 3
scene
#> {"value": {"active": "Start"}}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
# The level select: the meadow's card opens its levels; level 1 starts.
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_001"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 300 640 3
seconds 0.5
get BallHolder/Ball
get BallHolder/Ball RigidBody.velocity
seconds 3
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.timeSpan
prefs get level_data_meadow0
events
# Where the ball ended, to the last bit: the same idle and busy.
seconds 1
get BallHolder/Ball
