#! --data-dir @tmpdir --cloud fake --ads fake
# Level 4 from the splash, chosen as the level select would choose it, and won: a tall block stands in the direct line, so the ball goes round it, past the stars tucked behind the side blocks.
# The success dialog shows and the level is stored as passed.
seconds 2.5
set DataManager ZarnoDataManager.SelectedLevel 3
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
#> {"value": {"active": "Level_meadow_004"}}
get BallHolder
#= spawn position
click Canvas/startMenu/panel/play
#> {"ok": true}
# Pressing Play leaves the ball where it spawned.
seconds 1
get BallHolder/Ball
#> ~0.001 {"value": {"position": "$spawn"}}
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 56° right, 1 × 32 px
drag 244 577 296 613 1
frames 141
# 3. flick 15° left, 2 × 43 px
drag 287 533 253 657 2
frames 88
# 4. push 159° left, 26 × 15 px
drag 343 781 197 409 26
frames 268
# 5. push 61° right, 22 × 18 px
drag 89 495 451 696 22
frames 292
# 6. push 6° left, 13 × 18 px
drag 283 467 257 723 13
frames 276
# 7. push 23° left, 24 × 15 px
drag 342 428 198 763 24
frames 379
# 8. flick 8° right, 5 × 29 px
drag 258 508 282 683 5
frames 199
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get LevelScene LevelScene.gamePlaying
#> {"value": false}
prefs get max_passed_level
#> {"value": 4}
prefs get LastSelectLevel
#> {"value": 3}
prefs get level_data_meadow3
#> {"value": {"theme": "meadow", "levelNo": 3, "status": 2}}
