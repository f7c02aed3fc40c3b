#! --data-dir @tmpdir --scene PropArena
# PropArena's props left alone for 6 s keep to their places: the bouncy ball rests where it was put
# (the ground it stands on never counts as something coming near), the winged ball hovers about a
# metre up, the moons circle at their distance and height, the bar turns at 70 degrees a second. Then
# the ball, sent into the first bumper, bonks it.
frames 2
seconds 6
get Arena/BouncyBall
#> ~0.001 {"value": {"position": [-3.5, 0.55, 17]}}
get Arena/FloatingBall
#> ~0.25 {"value": {"position": [-5.5, 1.0, -2.5]}}
get Arena/SatellitePost/Moon0
#> ~0.01 {"value": {"position": [-2.001, 0.6, 3.916]}}
get Arena/SpinningBar
#> ~0.01 {"value": {"rotation": [0, 62.333, 0]}}
sounds clear
set BallHolder/Ball RigidBody.velocity [-1.2,0,9.5]
seconds 2
sounds
#> {"value": [{"clip": "obstacle_bonk"}]}
