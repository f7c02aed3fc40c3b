#! --data-dir @tmpdir --cloud fake --ads fake
# The shop from the main menu: a ball the wallet cannot pay is refused with its message and nothing
# spent; with exactly its price the ball is bought (the wallet at 0) and put in use; a level then
# spawns it.
seconds 2.5
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/shop
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Shop"}}
get Canvas/safe/showcase/ball RawImage.texture
#> {"value": "ui/balls/classic.png"}
get Canvas/safe/list/content/skinBalls/classic/using
#> {"value": {"activeSelf": true}}
# 100 coins for a 300-coin ball.
get Canvas/safe/list/content/skinBalls/sunny/buyCoin/price Text.text
#> {"value": "300"}
click Canvas/safe/list/content/skinBalls/sunny/buyCoin
#> {"ok": true}
get Canvas/popups/popup-message/frame/title Text.text
#> {"value": "Not Enough Coins"}
get DataManager ZarnoDataManager.coins
#> {"value": 100}
click Canvas/popups/popup-message/frame/close
#> {"ok": true}
# A gem ball with 5 gems: refused too.
click Canvas/safe/list/content/skinBalls/berry/buyGem
#> {"ok": true}
get Canvas/popups/popup-message/frame/title Text.text
#> {"value": "Not Enough Gems"}
get DataManager ZarnoDataManager.gems
#> {"value": 5}
click Canvas/popups/popup-message/frame/close
#> {"ok": true}
# Coins from elsewhere bring the wallet to exactly the price.
call DataManager ZarnoDataManager.UpdateCoins 200
#> {"ok": true}
frames 1
get Canvas/safe/top/coins/count Text.text
#> {"value": "300"}
click Canvas/safe/list/content/skinBalls/sunny/buyCoin
#> {"ok": true}
get DataManager ZarnoDataManager.coins
#> {"value": 0}
get Canvas/safe/top/coins/count Text.text
#> {"value": "0"}
prefs get sunny
#> {"value": 1}
get Canvas/safe/list/content/skinBalls/sunny/use
#> {"value": {"activeSelf": true}}
click Canvas/safe/list/content/skinBalls/sunny/use
#> {"ok": true}
prefs get in_use_ball
#> {"value": 1}
get Canvas/safe/list/content/skinBalls/sunny/using
#> {"value": {"activeSelf": true}}
get Canvas/safe/list/content/skinBalls/classic/use
#> {"value": {"activeSelf": true}}
get Canvas/safe/showcase/ball RawImage.texture
#> {"value": "ui/balls/sunny.png"}
events
#> {"value": [{"name": "ns_config_success"}, {"name": "ns_game_unlock_item", "params": [["item_id", "sunny"], ["type", "coin"], ["amount", 300]]}]}
# Back home, then a level: the ball in it is the sunny one.
click Canvas/safe/top/back
#> {"ok": true}
seconds 2
click Canvas/safe/play
#> {"ok": true}
seconds 2
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_001"}}
# Sunny's yellow, #FFD23F.
get BallHolder/Ball MeshRenderer.color
#> ~0.001 {"value": [1.0, 0.8235, 0.2471, 1.0]}
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 640 3
seconds 3
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
