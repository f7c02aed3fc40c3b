#! --data-dir @tmpdir --cloud fake --ads fake
# Level 1 lost, revived with a gem and then won. A flick to the right clears the rail and the ball
# falls out of the arena; with no video ready the lose dialog offers the gem revive for 1 gem. The
# ball comes back where it last rolled (the spawn), blinks through its 3 s grace period, and the
# straight flick then wins.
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
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 400 640 3
seconds 4
get Canvas/loseDialog
#> {"value": {"activeSelf": true}}
get Canvas/loseDialog/frame/revive/gem
#> {"value": {"activeSelf": true}}
get Canvas/loseDialog/frame/revive/video
#> {"value": {"activeSelf": false}}
get Canvas/loseDialog/frame/revive/gem/price Text.text
#> {"value": "1"}
get Canvas/loseDialog/frame/skip
#> {"value": {"activeSelf": false}}
get BallHolder/Ball ZarnoPlayerVilbo2.lastRevivePosition
#= revivePoint
click Canvas/loseDialog/frame/revive/gem
#> {"ok": true}
get Canvas/loseDialog
#> {"value": {"activeSelf": false}}
get DataManager ZarnoDataManager.gems
#> {"value": 4}
get LevelScene LevelScene.reviveCount
#> {"value": 1}
get BallHolder/Ball ZarnoPlayerVilbo2.isRevivng
#> {"value": true}
# The finger that pressed Revive leaves the revived ball where it came back.
seconds 1
get BallHolder/Ball
#> ~0.01 {"value": {"position": "$revivePoint"}}
seconds 2.2
get BallHolder/Ball ZarnoPlayerVilbo2.isRevivng
#> {"value": false}
drag 270 300 270 640 3
seconds 3
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
prefs get max_passed_level
#> {"value": 1}
