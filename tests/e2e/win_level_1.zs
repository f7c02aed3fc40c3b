#! --data-dir @tmpdir --cloud fake --ads fake
# Level 1 won with one flick: the ball flies over the first coins, lands on the last coin and a
# star and rolls into the goal; the success dialog shows, the level is stored as passed with what it
# picked up, and continue opens level 2.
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
get BallHolder
#= spawn position
click Canvas/startMenu/panel/play
#> {"ok": true}
# Pressing Play leaves the ball where it spawned.
seconds 1
get BallHolder/Ball
#> ~0.001 {"value": {"position": "$spawn"}}
drag 270 300 270 640 3
#> {"ok": true}
seconds 3
get LevelScene LevelScene.gamePlaying
#> {"value": false}
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get Canvas/successDialog/frame/reward/count Text.text
#> {"value": "1"}
prefs get coins
#> {"value": 101}
prefs get level_data_meadow0
#> {"value": "{\"theme\":\"meadow\",\"levelNo\":0,\"eatStars\":1,\"eatCoins\":1,\"eatCoinsSet\":[3],\"status\":2}"}
prefs get max_passed_level
#> {"value": 1}
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_002"}}
prefs get LastSelectLevel
#> {"value": 1}
# The play counted toward the achievements: one kick, one coin, one new star, one win, no loss.
prefs get achievement_Kick
#> {"value": 1}
prefs get achievement_Coin
#> {"value": 1}
prefs get achievement_Star
#> {"value": 1}
prefs get achievement_Win
#> {"value": 1}
prefs get achievement_Fail
#> {"value": null}
