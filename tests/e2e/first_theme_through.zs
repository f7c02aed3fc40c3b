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
frames 30
# 1. flick 2° right, 4 × 33 px
drag 267 512 273 678 4
frames 420
# 2. flick 0°, 4 × 93 px
drag 271 363 269 828 4
frames 160
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 2
# Level 3, then the first chest: opened with a video, it pays what it shows.
scene
#> {"value": {"active": "Level_meadow_003"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. push 7° right, 20 × 23 px
drag 238 355 302 835 20
frames 24
# 2. push 7° left, 15 × 21 px
drag 290 425 250 765 15
frames 132
# 3. flick 5° left, 4 × 77 px
drag 287 404 253 786 4
frames 160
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
# This run's draw is a coin tier: the chest shows 4 coins and the wallet gets them, no gems.
get Canvas/chestDialog/frame/amount Text.text
#> {"value": "4"}
get Canvas/chestDialog/frame/icon RawImage.texture
#> {"value": "ui/icons/coin.svg"}
get DataManager ZarnoDataManager.coins
#> {"value": "$coins+4"}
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
frames 30
# 1. flick 7° left, 1 × 53 px
drag 276 542 264 648 1
frames 252
# 2. flick 27° right, 5 × 83 px
drag 155 374 385 817 5
frames 12
# 3. rub 60 strokes
drag 243 595 297 595 60
frames 41
# 4. push 2° right, 38 × 21 px
drag 261 295 279 896 27
frames 420
# 5. flick 4° right, 3 × 72 px
drag 260 451 280 739 3
frames 150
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
# The bonus level's stored win: up to the bend of its coin chevron, then on along it to the goal.
frames 30
drag 202 432 338 758 16
frames 130
drag 281 295 259 895 33
seconds 3
get Canvas/bonusLevelComplete
#> {"value": {"activeSelf": true}}
get Canvas/bonusLevelComplete/frame/coins Text.text
#> {"value": "21"}
# The bonus coins are in the wallet at the goal, and the video pays them a second time.
get DataManager ZarnoDataManager.coins
#> {"value": "$beforeBonus+21"}
click Canvas/bonusLevelComplete/frame/double
#> {"ok": true}
ads reward
#> {"ok": true}
ads close
#> {"ok": true}
get Canvas/bonusLevelComplete/frame/coins Text.text
#> {"value": "2 x 21"}
get DataManager ZarnoDataManager.coins
#> {"value": "$beforeBonus+42"}
click Canvas/bonusLevelComplete/frame/continue
#> {"ok": true}
seconds 3
# After the bonus level the theme goes on with level 6, where its monsters start.
scene
#> {"value": {"active": "Level_meadow_006"}}
get DataManager ZarnoDataManager.SelectedLevel
#> {"value": 5}
