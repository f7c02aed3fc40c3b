#! --data-dir @tmpdir --scene PropArena
# PropArena won across the river on the raft. The ball goes up the right of the bumpers, past the
# spinning bar on its right, cuts left in front of the satellite posts and waits before the berth;
# the raft comes over from the far bank, the ball rolls in and settles in its trough (its centre
# 0.2 m up: 0.3 m below the banks), rides across and rolls up the far slope and on into the goal.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 200 520 700 30
seconds 2
tap 270 300
drag 270 200 330 620 30
seconds 2
tap 270 300
drag 270 200 60 270 30
seconds 2
tap 270 300
drag 270 200 270 420 30
seconds 2
tap 270 300
# Waiting on the near bank in front of the berth, still in play.
get BallHolder/Ball
#> ~0.05 {"value": {"position": [0.063, 0.5, 5.312]}}
get LevelScene LevelScene.gamePlaying
#> {"value": true}
seconds 1.5
get Arena/MovingPlatform
#> ~0.05 {"value": {"position": [0, 0, 8.83]}}
drag 270 200 270 420 20
seconds 1
# In the trough of the raft at its near stop.
get BallHolder/Ball
#> ~0.05 {"value": {"position": [-0.037, 0.2, 8.493]}}
get Arena/MovingPlatform
#> ~0.01 {"value": {"position": [0, 0, 8.8]}}
seconds 2.5
# Carried across: over the river, still down in the trough, near the middle of the raft.
get BallHolder/Ball
#> ~0.05 {"value": {"position": [-0.133, 0.2, 11.051]}}
get Arena/MovingPlatform
#> ~0.05 {"value": {"position": [0, 0, 11.413]}}
get LevelScene LevelScene.gamePlaying
#> {"value": true}
drag 270 200 270 600 30
seconds 3.8
get LevelScene LevelScene.gamePlaying
#> {"value": false}
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get Canvas/loseDialog
#> {"value": {"activeSelf": false}}
