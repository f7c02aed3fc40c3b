#! --assets tests/fixtures/e2e-assets --data-dir @tmpdir --scene Drop
# A ball dropped from 3 m lands on the ground and rests there; the console reads and sets the body.
get Ball RigidBody.isKinematic
#> {"ok": true, "value": false}
seconds 0.25
# Free fall: the scene's first frame and a quarter of a second are thirteen 0.02 s steps.
get Ball RigidBody.velocity
#> {"ok": true, "value": [0, -2.5506, 0]}
seconds 3
get Ball
#> {"ok": true, "value": {"position": [0, 0.5, 0], "components": ["RigidBody", "SphereCollider"]}}
set Ball RigidBody.isKinematic true
#> {"ok": true, "value": true}
set Ball RigidBody.velocity [0,5,0]
#> {"ok": true}
seconds 1
get Ball
#> {"value": {"position": [0, 0.5, 0]}}
set Ball RigidBody.isKinematic false
#> {"ok": true}
set Ball RigidBody.velocity [0,5,0]
#> {"ok": true}
frames 3
# Three frames at 60 per second hold two 0.02 s steps of gravity.
get Ball RigidBody.velocity
#> {"ok": true, "value": [0, 4.6076, 0]}
