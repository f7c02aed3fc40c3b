#! --data-dir @tmpdir --cloud fake --ads fake --notifications none
# A device without notifications: initialisation fails with a warning, the menu still works and
# nothing is scheduled.
prefs set local_difficulty int 1
seconds 2.5
scene
#> {"value": {"active": "Start"}}
notifications
#> {"ok": false, "error": "notifications not available"}
click Canvas/safe/daily
#> {"ok": true}
seconds 1.5
scene
#> {"value": {"active": "dailyReward"}}
