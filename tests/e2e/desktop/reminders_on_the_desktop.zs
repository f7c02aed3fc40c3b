#! --data-dir @tmpdir --cloud fake --ads fake --notifications desktop
# The desktop back end on a session bus with a notification daemon double (see
# tests/platform/notifications): the menu's daily reminder is kept, falls due a day later, is shown
# through the desktop's notification service and reported as received.
clock set 2026-12-23T10:00:00
clock stop
prefs set local_difficulty int 1
wait 2.5
scene
#> {"value": {"active": "Start"}}
events clear
clock advance 86401
frames 2
events
#> {"value": [{"name": "ns_noti_received", "params": []}]}
