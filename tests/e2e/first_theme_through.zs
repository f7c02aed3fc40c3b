#! --data-dir @tmpdir --cloud fake --ads fake
# The first theme's first five levels played through from the splash: each level won with its stored
# win's drags and stored, continue leading on; the third level's first chest opened with a video; with
# a chest chance of 100 % the fourth level's chest is declined; the fifth leads to its bonus level,
# whose coins are paid at the goal and doubled by a video, and then to level 6. (What follows the
# theme's last level is last_level_to_level_select.zs.)
remote set ns_game_show_chest_chance 100
#> {"ok": true}
seconds 2.5
remote get ns_game_show_chest_chance
#> {"value": "100"}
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
# Level 1.
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 640 3
seconds 3
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 2
# Level 2.
scene
#> {"value": {"active": "Level_meadow_002"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 3
# 1. push 6° right, 36 × 12 px
drag 246 366 294 824 36
frames 130
# 2. flick 21° left, 3 × 32 px
drag 293 536 247 654 3
frames 370
# 3. flick 38° right, 3 × 67 px
drag 187 490 353 700 3
frames 420
# 4. flick 4° right, 1 × 47 px
drag 267 548 273 642 1
frames 71
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 2
# Level 3, then the first chest: opened with a video, it pays what it shows.
scene
#> {"value": {"active": "Level_meadow_003"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
# 1. push 3° right, 35 × 19 px
drag 256 289 284 902 32
frames 100
# 2. flick 13° left, 1 × 58 px
drag 283 539 257 651 1
frames 10
# 3. flick 100° left, 5 × 40 px
drag 389 617 151 573 5
frames 56
# 4. flick 1° left, 4 × 77 px
drag 273 402 267 788 4
frames 70
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 0.5
get Canvas/chestDialog
#> {"value": {"activeSelf": true}}
get Canvas/chestDialog/frame/collect Button.interactable
#> {"value": false}
ads ready on
#> {"ok": true}
seconds 0.2
get Canvas/chestDialog/frame/collect Button.interactable
#> {"value": true}
get DataManager ZarnoDataManager.coins
#= coins
get DataManager ZarnoDataManager.gems
#= gems
click Canvas/chestDialog/frame/collect
#> {"ok": true}
ads reward
#> {"ok": true}
# This run's draw is a coin tier: the chest shows 2 coins and the wallet gets them, no gems.
get Canvas/chestDialog/frame/amount Text.text
#> {"value": "2"}
get Canvas/chestDialog/frame/icon RawImage.texture
#> {"value": "ui/icons/coin.svg"}
get DataManager ZarnoDataManager.coins
#> {"value": "$coins+2"}
get DataManager ZarnoDataManager.gems
#> {"value": "$gems"}
ads close
#> {"ok": true}
prefs get first_chest_show
#> {"value": 1}
seconds 3.5
get Canvas/chestDialog/frame/continue
#> {"value": {"activeSelf": true}}
click Canvas/chestDialog/frame/continue
#> {"ok": true}
seconds 2
# Level 4, whose chest is declined.
scene
#> {"value": {"active": "Level_meadow_004"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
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
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 0.5
get Canvas/chestDialog
#> {"value": {"activeSelf": true}}
click Canvas/chestDialog/frame/noThanks
#> {"ok": true}
seconds 2
# Level 5, then its bonus level.
scene
#> {"value": {"active": "Level_meadow_005"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
# 1. flick 3° left, 3 × 66 px
drag 278 463 262 727 3
frames 232
# 2. flick 9° right, 3 × 71 px
drag 248 455 292 735 3
frames 12
# 3. rub 71 strokes
drag 243 595 297 595 71
frames 29
# 4. flick 18° right, 1 × 43 px
drag 257 554 283 637 1
frames 118
# 5. flick 18° right, 34 × 26 px
drag 170 289 370 901 24
frames 108
# 6. flick 1° left, 1 × 49 px
drag 271 547 269 644 1
frames 76
prefs get max_passed_level
#> {"value": 5}
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_005_bonus"}}
prefs get Level_meadow_005_bonus
#> {"value": 1}
get Canvas/safe/hud/title Text.text
#> {"value": "Bonus Level"}
get DataManager ZarnoDataManager.coins
#= beforeBonus
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 500 20
seconds 0.7
drag 270 300 270 500 20
seconds 0.7
drag 270 300 270 500 20
seconds 0.7
drag 270 300 270 500 20
seconds 3
get Canvas/bonusLevelComplete
#> {"value": {"activeSelf": true}}
get Canvas/bonusLevelComplete/frame/coins Text.text
#> {"value": "12"}
# The bonus coins are in the wallet at the goal, and the video pays them a second time.
get DataManager ZarnoDataManager.coins
#> {"value": "$beforeBonus+12"}
click Canvas/bonusLevelComplete/frame/double
#> {"ok": true}
ads reward
#> {"ok": true}
ads close
#> {"ok": true}
get Canvas/bonusLevelComplete/frame/coins Text.text
#> {"value": "2 x 12"}
get DataManager ZarnoDataManager.coins
#> {"value": "$beforeBonus+24"}
click Canvas/bonusLevelComplete/frame/continue
#> {"ok": true}
seconds 3
# After the bonus level the theme goes on with level 6, where its monsters start.
scene
#> {"value": {"active": "Level_meadow_006"}}
get DataManager ZarnoDataManager.SelectedLevel
#> {"value": 5}
