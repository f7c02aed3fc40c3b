#! --data-dir @tmpdir --scene MonsterArena
# The monster test arena played on its own: a ball rolled up the path toward the grunt brings it out
# running; its attack swing kicks the ball flying, and the kick sounds once (the ball's throttle keeps
# one monster's legs touching it twice in a row to one sound).
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
set BallHolder/Ball RigidBody.velocity [-0.9,0,7]
#> {"ok": true}
sounds clear
seconds 1
get Grunt ZarnoEnemy.status
#> {"value": 1}
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 0}
seconds 0.6
get BallHolder/Ball ZarnoPlayerVilbo2.status
#> {"value": 1}
sounds
#> {"value": [{"clip": "monster_run"}, {"clip": "monster_run"}, {"clip": "monster_attack_c"}, {"clip": "ball_kick"}]}
seconds 0.4
sounds
#> {"value": [{"clip": "monster_run"}, {"clip": "monster_run"}, {"clip": "monster_attack_c"}, {"clip": "ball_kick"}, {"clip": "monster_distract"}]}
