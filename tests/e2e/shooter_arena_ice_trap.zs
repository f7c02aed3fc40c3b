#! --data-dir @tmpdir --scene ShooterArena
# An ice cube from the ice turret traps the ball and rubbing frees it. The turret's first volley
# slides a cube down the right of the start; the ball, pushed up and to the right, rolls into it and
# is held (FREEZE, its body kinematic). The cube takes 30 rubs: 29 leave the ball held, every tenth
# cracks it, the 30th breaks it (it is gone), and half a second later the ball rolls again.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
seconds 3
drag 270 200 480 300 30
seconds 1.75
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 0}
seconds 0.25
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 3}
get BallHolder/Ball RigidBody.isKinematic
#> {"value": true}
get BallHolder/Ball
#> ~0.05 {"value": {"position": [4.233, 0.501, -13.896]}}
get BallHolder/Ball ZarnoPlayerVilbo2.freezeObject
#> {"value": "ShotIce"}
seconds 1
# A second later it is still held where it was caught.
get BallHolder/Ball
#> ~0.001 {"value": {"position": [4.233, 0.501, -13.896]}}
sounds clear
drag 200 400 230 400 29
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 3}
sounds
#> {"value": [{"clip": "freeze_crack"}, {"clip": "freeze_crack"}]}
drag 200 400 230 400 1
sounds
#> {"value": [{"clip": "freeze_crack"}, {"clip": "freeze_crack"}, {"clip": "freeze_crack"}]}
frames 1
get BallHolder/Ball ZarnoPlayerVilbo2.freezeObject
#> {"value": null}
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 3}
seconds 0.6
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 0}
get BallHolder/Ball RigidBody.isKinematic
#> {"value": false}
