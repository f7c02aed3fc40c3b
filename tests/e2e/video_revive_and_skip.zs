#! --data-dir @tmpdir --cloud fake --ads fake
# Level 1 with a video ready: the ball is flicked out of the arena; Revive (a video) pressed by a
# finger brings it back to its revive point and leaves it there; flicked out again, the second offer
# runs out and Skip Level (a video) passes the level without stars.
seconds 2.5
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
# The level select: the meadow's card opens its levels; level 1 starts.
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
ads ready on
#> {"ok": true}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 400 640 3
seconds 4
get Canvas/loseDialog/frame/revive/video
#> {"value": {"activeSelf": true}}
get BallHolder/Ball ZarnoPlayerVilbo2.lastRevivePosition
#= revivePoint
click Canvas/loseDialog/frame/revive/video
#> {"ok": true}
ads reward
#> {"ok": true}
ads close
#> {"ok": true}
get Canvas/loseDialog
#> {"value": {"activeSelf": false}}
get DataManager ZarnoDataManager.ReviveRewarded
#> {"value": 1}
seconds 1
get BallHolder/Ball
#> ~0.01 {"value": {"position": "$revivePoint"}}
get BallHolder/Ball RigidBody.velocity
#> ~0.01 {"value": [0, 0, 0]}
seconds 2.5
drag 270 300 400 640 3
seconds 4
get Canvas/loseDialog/frame/revive/video
#> {"value": {"activeSelf": true}}
seconds 4.5
get Canvas/loseDialog/frame/revive
#> {"value": {"activeSelf": false}}
click Canvas/loseDialog/frame/skip
#> {"ok": true}
ads reward
#> {"ok": true}
ads close
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_002"}}
prefs get level_data_meadow0
#> {"value": {"levelNo": 0, "eatStars": 0, "status": 2}}
# Both videos earned at their locations: the revive and the skip, then level 2 starts.
events
#> {"ok": true, "value": [{"name": "ns_config_success"}, {"name": "ns_game_start_level"}, {"name": "ns_game_revive_prompt"}, {"name": "ns_ad_impression"}, {"name": "ns_ad_show_rewarded"}, {"name": "ns_game_revive_open"}, {"name": "ns_ad_earn_rewarded", "params": [["location", "revive"]]}, {"name": "ns_game_revive_rewareded"}, {"name": "ns_game_revive_prompt"}, {"name": "ns_ad_impression"}, {"name": "ns_ad_show_rewarded"}, {"name": "ns_game_skip_level_open"}, {"name": "ns_ad_earn_rewarded", "params": [["location", "skip"]]}, {"name": "ns_game_skip_level_rewarded"}, {"name": "ns_game_end_level"}, {"name": "ns_game_start_level"}]}
# Counted toward the achievements: both falls, the skip, and no star.
prefs get achievement_Fail
#> {"value": 2}
prefs get achievement_Pass
#> {"value": 1}
prefs get achievement_Star
#> {"value": null}
