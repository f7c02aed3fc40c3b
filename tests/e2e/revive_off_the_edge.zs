#! --data-dir @tmpdir --cloud fake --ads fake
# Level 3: the ball rolls off the edge at the bridge and is still falling when the 5 s revive sample
# comes due; the revive brings it back where it last rested on the arena (here the spawn), never into
# the fall. After the grace period the next fall ends the attempt again.
seconds 2.5
set DataManager ZarnoDataManager.SelectedLevel 2
#> {"ok": true}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
# The level select starts the selected level, as its level button would.
call LevelSelect LevelSelectScene.OnLevelPlay
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_003"}}
# Waiting on the card makes the first sample due as play starts: the spawn.
seconds 5
click Canvas/startMenu/panel/play
#> {"ok": true}
seconds 2.6
# Up and a little right: the ball misses the bridge and drops into the gap around the 5 s mark.
drag 270 100 370 600 25
seconds 3.5
get Canvas/loseDialog
#> {"value": {"activeSelf": true}}
get BallHolder/Ball ZarnoPlayerVilbo2.lastRevivePosition
#> ~0.01 {"value": [0, 0.5, -17]}
#= revivePoint
click Canvas/loseDialog/frame/revive/gem
#> {"ok": true}
seconds 1
get BallHolder/Ball
#> ~0.01 {"value": {"position": "$revivePoint"}}
seconds 2.5
get BallHolder/Ball ZarnoPlayerVilbo2.isRevivng
#> {"value": false}
get LevelScene LevelScene.gamePlaying
#> {"value": true}
# The same miss again, after the grace period: the lose dialog is back.
drag 270 100 370 600 25
seconds 3.5
get Canvas/loseDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
get LevelScene LevelScene.reviveCount
#> {"value": 1}
