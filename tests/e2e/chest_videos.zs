#! --data-dir @tmpdir --cloud fake --ads fake
# Level 3's first chest, pressed by a finger. A chest video closed before its reward gives the
# buttons back and pays nothing; the next one pays what the chest shows, in the currency its icon
# shows; a later video that fails to load leaves the paid chest and the wallet as they were.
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
ads ready on
#> {"ok": true}
seconds 0.2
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
seconds 0.2
click Canvas/chestDialog/frame/collect
#> {"ok": true}
ads reward
#> {"ok": true}
# This run's draw: 5 coins, no gems.
get Canvas/chestDialog/frame/amount Text.text
#> {"value": "5"}
get Canvas/chestDialog/frame/icon RawImage.texture
#> {"value": "ui/icons/coin.svg"}
get DataManager ZarnoDataManager.coins
#> {"value": "$coins+5"}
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
#> {"value": "5"}
get DataManager ZarnoDataManager.coins
#> {"value": "$coins+5"}
get DataManager ZarnoDataManager.gems
#> {"value": "$gems"}
seconds 3.5
get Canvas/chestDialog/frame/continue
#> {"value": {"activeSelf": true}}
