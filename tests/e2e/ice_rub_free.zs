#! --data-dir @tmpdir --scene Level_meadow_005
# Level 5's ice (the scene on its own): a push straight ahead runs the ball into the ice block that
# fills the only opening of the fence across the field, which holds it (FREEZE, kinematic); rubbing the screen (40 short drag steps) cracks the block
# every tenth rub and breaks it, and half a second later the ball rolls again.
frames 3
call LevelScene LevelScene.OnPlayButtonClicked
#> {"ok": true}
drag 270 200 270 700 40
seconds 2.5
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 3}
get BallHolder/Ball RigidBody.isKinematic
#> {"value": true}
get Arena/Ice0 ZarnoFreezeObject.isTouchingPlayer
#> {"value": true}
drag 200 400 230 400 20
get Arena/Ice0 ZarnoFreezeObject.unfreeze_count
#> {"value": 20}
get Arena/Ice0
#> {"value": {"scale": [1.134, 0.972, 1.134]}}
drag 200 400 230 400 20
frames 1
find name Ice0
#> {"value": []}
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 3}
seconds 0.6
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 0}
get BallHolder/Ball RigidBody.isKinematic
#> {"value": false}
