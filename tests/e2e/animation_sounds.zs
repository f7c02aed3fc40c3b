#! --data-dir @tmpdir --scene AnimationTest
# The walking figure's clip swings its legs, bobs its body and, through clip events, plays a footstep
# on its own audio source twice a second; headless runs record the sounds.
frames 15
get Figure/Body
#> {"ok": true, "value": {"position": [0, 1.15, 0]}}
seconds 0.75
sounds
#> {"ok": true, "value": [{"clip": "monster_run"}, {"clip": "monster_run"}]}
sounds clear
#> {"ok": true}
sounds
#> {"ok": true, "value": []}
