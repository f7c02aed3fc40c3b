#! --data-dir @tmpdir --scene ShooterArena
# ShooterArena won along its safe line: up the left of the middle lane, where the ice cubes stop short
# and the darts fly past; across the middle turret's side lane just after a volley has passed; a
# stop short of the dart lane in front of the goal, and the run across it and into the goal between
# two darts, out of the shooter monster's reach.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 200 170 500 30
seconds 2.5
tap 270 300
drag 270 200 230 560 30
seconds 2.5
tap 270 300
drag 270 200 270 560 30
seconds 1.5
tap 270 300
seconds 1
# Waiting before the dart lane, on the line it was sent along: nothing has hit it so far.
get BallHolder/Ball
#> ~0.05 {"value": {"position": [-1.44, 0.5, 6.5]}}
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 0}
drag 270 200 300 600 30
seconds 3.8
get LevelScene LevelScene.gamePlaying
#> {"value": false}
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
