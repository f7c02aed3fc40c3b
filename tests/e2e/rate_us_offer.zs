#! --data-dir @tmpdir --cloud fake --ads fake
# The main menu's fifth start offers the rate-us popup (instead of the first-run difficulty popup:
# one automatic popup a start). Closed, it comes back on the tenth start; three stars confirmed rate
# the game for good without opening the store page (the minimum is four), and it never comes back.
prefs set app_start int 4
#> {"ok": true}
seconds 2.5
scene
#> {"value": {"active": "Start"}}
get Canvas/windows/rate
#> {"value": {"activeSelf": true}}
get Canvas/windows/difficulty
#> {"value": {"activeSelf": false}}
get Canvas/windows/rate/frame/rate
#> {"value": {"activeSelf": false}}
click Canvas/windows/rate/frame/close
#> {"ok": true}
get Canvas/windows/rate
#> {"value": {"activeSelf": false}}
prefs get app_start
#> {"value": 5}
prefs get app_rated
#> {"value": null}
# Back to the menu four times (each a start), the fifth return is the tenth start.
prefs set app_start int 9
#> {"ok": true}
load Start
seconds 0.5
get Canvas/windows/rate
#> {"value": {"activeSelf": true}}
click Canvas/windows/rate/frame/stars/star4
#> {"ok": true}
get Canvas/windows/rate/frame/stars/star4/on
#> {"value": {"activeSelf": true}}
get Canvas/windows/rate/frame/rate
#> {"value": {"activeSelf": true}}
click Canvas/windows/rate/frame/stars/star3
#> {"ok": true}
get Canvas/windows/rate/frame/stars/star4/on
#> {"value": {"activeSelf": false}}
click Canvas/windows/rate/frame/rate
#> {"ok": true}
get Canvas/windows/rate
#> {"value": {"activeSelf": false}}
prefs get app_rated
#> {"value": 1}
prefs set app_start int 14
#> {"ok": true}
load Start
seconds 0.5
get Canvas/windows/rate
#> {"value": {"activeSelf": false}}
events
#> {"value": [{"name": "ns_config_success"}, {"name": "ns_rate_prompt"}, {"name": "ns_rate_cancel"}, {"name": "ns_rate_prompt"}]}
