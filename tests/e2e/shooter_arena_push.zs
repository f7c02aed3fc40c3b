#! --data-dir @tmpdir --scene ShooterArena
# A rubber ball from the middle turret knocks the ball back. Pushed straight up the middle lane, the
# ball rolls toward the turret while the first volley (at 2.42 s) comes down the lane; the 1.5 kg
# shot strikes it at 3.38 s with a kick of twice its mass: the ball flies up and back toward the
# start (away from the shot), with the kick's sound, and lands and rolls to a stop 3.4 m behind
# where it was struck, in play and under the player's control again.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 200 270 560 30
seconds 2.75
sounds clear
# Still rolling up the lane toward the turret, untouched.
get BallHolder/Ball
#> ~0.05 {"value": {"position": [-0.008, 0.5, -7.038]}}
get BallHolder/Ball RigidBody.velocity
#> ~0.05 {"value": [-0.002, 0, 1.386]}
frames 2
get BallHolder/Ball RigidBody.velocity
#> ~0.05 {"value": [-0.164, 3.933, -2.931]}
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 1}
sounds
#> {"value": [{"clip": "ball_kick"}]}
seconds 2
get BallHolder/Ball
#> ~0.05 {"value": {"position": [-0.192, 0.5, -10.394]}}
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 0}
get LevelScene LevelScene.gamePlaying
#> {"value": true}
