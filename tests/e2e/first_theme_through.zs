#! --data-dir @tmpdir --cloud fake --ads fake
# The first theme played through from the splash: each level won with scripted flicks and stored,
# continue leading on; the third level's first chest opened with a video; with a chest chance of
# 100 % the fourth level's chest is declined; the fifth leads to its bonus level, whose coins are paid
# at the goal and doubled by a video; the level after the theme's last (the locked desert) is the
# level select, which opens on the theme strip at the desert's card.
remote set ns_game_show_chest_chance 100
#> {"ok": true}
wait 2.5
remote get ns_game_show_chest_chance
#> {"value": "100"}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
wait 2
# The level select: the meadow's card opens its levels; level 1 starts.
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
wait 2
# Level 1.
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 640 3
seconds 3
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
click Canvas/successDialog/frame/continue
#> {"ok": true}
wait 2
# Level 2.
scene
#> {"value": {"active": "Level_meadow_002"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 640 3
seconds 3
click Canvas/successDialog/frame/continue
#> {"ok": true}
wait 2
# Level 3, then the first chest: opened with a video, it pays what it shows.
scene
#> {"value": {"active": "Level_meadow_003"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 640 3
seconds 2.5
drag 270 300 270 400 4
seconds 2.5
click Canvas/successDialog/frame/continue
#> {"ok": true}
wait 0.5
get Canvas/chestDialog
#> {"value": {"activeSelf": true}}
get Canvas/chestDialog/frame/collect Button.interactable
#> {"value": false}
ads ready on
#> {"ok": true}
wait 0.2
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
wait 2
# Level 4, whose chest is declined.
scene
#> {"value": {"active": "Level_meadow_004"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 640 3
seconds 2.5
drag 270 300 270 640 3
seconds 2.5
click Canvas/successDialog/frame/continue
#> {"ok": true}
wait 0.5
get Canvas/chestDialog
#> {"value": {"activeSelf": true}}
click Canvas/chestDialog/frame/noThanks
#> {"ok": true}
wait 2
# Level 5, then its bonus level.
scene
#> {"value": {"active": "Level_meadow_005"}}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 640 3
seconds 2.5
drag 270 300 270 640 3
seconds 2.5
prefs get max_passed_level
#> {"value": 5}
click Canvas/successDialog/frame/continue
#> {"ok": true}
wait 2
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
wait 3
scene
#> {"value": {"active": "LevelSelect"}}
get Canvas/levelPanel
#> {"value": {"activeSelf": false}}
get Canvas/safe/strip HorizontalScrollSnap.currentShowing
#> {"value": 1}
get DataManager ZarnoDataManager.SelectedTheme
#> {"value": 1}
