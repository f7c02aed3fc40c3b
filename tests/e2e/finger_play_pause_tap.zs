#! --data-dir @tmpdir --cloud fake --ads fake
# Buttons pressed with a finger, through the same touches the ball reads: Play on the "Ready?" card
# leaves the ball at its spawn until the first drag; pause and resume leave a rolling ball's speed as
# it was; a tap then stops the ball dead, and it stays put.
seconds 2.5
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
get BallHolder
#= spawn position
click Canvas/startMenu/panel/play
#> {"ok": true}
seconds 2
get BallHolder/Ball
#> ~0.001 {"value": {"position": "$spawn"}}
get BallHolder/Ball RigidBody.velocity
#> ~0.001 {"value": [0, 0, 0]}
# A long slow drag up the screen: pushes, no kick.
drag 270 100 270 600 25
seconds 0.5
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 0}
click Canvas/safe/hud/pause
#> {"ok": true}
get BallHolder/Ball RigidBody.velocity
#= rolling
seconds 1
click Canvas/pauseMenu/frame/resume
#> {"ok": true}
get LevelScene LevelScene.gamePlaying
#> {"value": true}
get BallHolder/Ball RigidBody.velocity
#> ~0.05 {"value": "$rolling"}
tap 270 300
# The release reaches the ball at the next physics step, which can be a frame later.
frames 2
get BallHolder/Ball RigidBody.velocity
#> ~0.001 {"value": [0, 0, 0]}
get BallHolder/Ball
#= stopped position
seconds 3
get BallHolder/Ball
#> ~0.05 {"value": {"position": "$stopped"}}
