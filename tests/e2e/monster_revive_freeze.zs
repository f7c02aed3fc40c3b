#! --data-dir @tmpdir --cloud fake --ads fake
# A revive in the monster test arena freezes every monster: while the lose dialog is open and through
# the ball's 3 s grace period they stand where they were, their clips stopped; then they walk again.
# The splash sets up the game's managers, so the lose dialog offers its gem revive.
seconds 2.5
load MonsterArena
#> {"ok": true}
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
# The grunt runs out at a ball rolled toward it, which then flies over the right-hand rail.
set BallHolder/Ball RigidBody.velocity [-0.9,0,7]
seconds 1
get Grunt ZarnoEnemy.status
#> {"value": 1}
set BallHolder/Ball RigidBody.velocity [11,8,1]
seconds 2
get Canvas/loseDialog
#> {"value": {"activeSelf": true}}
get Grunt ZarnoEnemy.isFreezed
#> {"value": true}
get Keeper ZarnoEnemy.isFreezed
#> {"value": true}
get Shooter ZarnoEnemy.isFreezed
#> {"value": true}
get Distractible ZarnoEnemy.isFreezed
#> {"value": true}
get Grunt Animator.speed
#> {"value": 0}
get Grunt
#= frozenAt position
seconds 1
get Grunt
#> {"value": {"position": "$frozenAt"}}
click Canvas/loseDialog/frame/revive/gem
#> {"ok": true}
get BallHolder/Ball ZarnoPlayerVilbo2.isRevivng
#> {"value": true}
seconds 2.9
get Grunt ZarnoEnemy.isFreezed
#> {"value": true}
get Grunt
#> {"value": {"position": "$frozenAt"}}
seconds 0.2
get BallHolder/Ball ZarnoPlayerVilbo2.isRevivng
#> {"value": false}
get Grunt ZarnoEnemy.isFreezed
#> {"value": false}
get Keeper ZarnoEnemy.isFreezed
#> {"value": false}
get Shooter ZarnoEnemy.isFreezed
#> {"value": false}
get Distractible ZarnoEnemy.isFreezed
#> {"value": false}
get Grunt Animator.speed
#> {"value": 1}
