#! --data-dir @tmpdir --cloud fake --ads fake
# Level 3's first chest, pressed by a finger. A chest video closed before its reward gives the
# buttons back and pays nothing; the next one pays what the chest shows, in the currency its icon
# shows; a later video that fails to load leaves the paid chest and the wallet as they were.
wait 2.5
set DataManager ZarnoDataManager.SelectedLevel 2
#> {"ok": true}
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
wait 2
# The level select starts the selected level, as its level button would.
call LevelSelect LevelSelectScene.OnLevelPlay
#> {"ok": true}
wait 2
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
ads ready on
#> {"ok": true}
wait 0.2
get DataManager ZarnoDataManager.coins
#= coins
get DataManager ZarnoDataManager.gems
#= gems
click Canvas/chestDialog/frame/collect
#> {"ok": true}
get Canvas/chestDialog/frame/noThanks
#> {"value": {"activeSelf": false}}
# Closed early: the chest is on offer again, nothing paid.
ads close
#> {"ok": true}
get Canvas/chestDialog/frame/collect
#> {"value": {"activeSelf": true}}
get Canvas/chestDialog/frame/noThanks
#> {"value": {"activeSelf": true}}
get DataManager ZarnoDataManager.coins
#> {"value": "$coins"}
get DataManager ZarnoDataManager.gems
#> {"value": "$gems"}
wait 0.2
click Canvas/chestDialog/frame/collect
#> {"ok": true}
ads reward
#> {"ok": true}
# This run's draw: 20 coins, no gems.
get Canvas/chestDialog/frame/amount Text.text
#> {"value": "20"}
get Canvas/chestDialog/frame/icon RawImage.texture
#> {"value": "ui/icons/coin.svg"}
get DataManager ZarnoDataManager.coins
#> {"value": "$coins+20"}
get DataManager ZarnoDataManager.gems
#> {"value": "$gems"}
ads ready off
#> {"ok": true}
ads close
#> {"ok": true}
# The next video is requested as this one closes, and fails to load.
ads fail
#> {"ok": true}
get Canvas/chestDialog/frame/amount Text.text
#> {"value": "20"}
get DataManager ZarnoDataManager.coins
#> {"value": "$coins+20"}
get DataManager ZarnoDataManager.gems
#> {"value": "$gems"}
seconds 3.5
get Canvas/chestDialog/frame/continue
#> {"value": {"activeSelf": true}}
