#! --data-dir @tmpdir --cloud fake --ads fake
# The main menu's free-coins button with the device clock standing: the countdown and the waiting
# popup, the ready state waiting for a video, the reward (5 to 10 % of the coins, at least of 1000) by a
# watched video, its reminder, and an interval of 0 from the server.
clock set 2026-12-23T11:00:55
clock stop
prefs set local_difficulty int 1
prefs set last_rewarded str "2026-12-23 08:00:00"
seconds 2.5
scene
#> {"value": {"active": "Start"}}
get Canvas/safe/FreeCoinsButton/timer/time Text.text
#> {"value": "0:59:05"}
get Canvas/safe/FreeCoinsButton Button.interactable
#> {"value": true}
get Canvas/safe/FreeCoinsButton/loading
#> {"value": {"activeSelf": false}}
# Tapped while counting down, it explains the wait.
click Canvas/safe/FreeCoinsButton
#> {"ok": true}
get Canvas/popups/popup-message/frame/title Text.text
#> {"value": "Waiting"}
get Canvas/popups/popup-message/frame/content Text.text
#> {"value": "Free coins will be ready in 0:59"}
click Canvas/popups/popup-message/frame/close
# Available, but no video loaded yet: greyed, with the loading line.
clock advance 3546
frames 2
get Canvas/safe/FreeCoinsButton/timer/time Text.text
#> {"value": "Ready"}
get Canvas/safe/FreeCoinsButton Button.interactable
#> {"value": false}
get Canvas/safe/FreeCoinsButton/loading
#> {"value": {"activeSelf": true}}
ads ready on
frames 2
get Canvas/safe/FreeCoinsButton Button.interactable
#> {"value": true}
get Canvas/safe/FreeCoinsButton/loading
#> {"value": {"activeSelf": false}}
# A video closed before its reward pays nothing.
click Canvas/safe/FreeCoinsButton
#> {"ok": true}
ads close
#> {"ok": true}
frames 2
get Canvas/safe/currency/coins/count Text.text
#> {"value": "100"}
prefs get last_rewarded
#> {"value": "2026-12-23 08:00:00"}
# A watched video: 100 coins count as 1000, so the reward is 50 to 100.
sounds clear
click Canvas/safe/FreeCoinsButton
#> {"ok": true}
ads reward
#> {"ok": true}
ads close
frames 2
prefs get coins
#> ~25 {"value": 175}
#= balance
get Canvas/safe/currency/coins/count Text.text
#> {"ok": true}
prefs get last_rewarded
#> {"value": "2026-12-23 12:00:01"}
get Canvas/popups/popup-message/frame/title Text.text
#> {"value": "Free Coins"}
get Canvas/safe/FreeCoinsButton/timer/time Text.text
#> {"value": "4:00:00"}
sounds
#> {"value": [{"clip": "button"}, {"clip": "coin"}]}
notifications
#> {"value": [{"id": 2, "due": "2026-12-24 11:00:55"}, {"id": 3, "due": "2026-12-23 16:00:01", "title": "Free coins are ready", "text": "Watch a short video and grab your free coins."}]}
find name flyingCoin
#> {"ok": true}
click Canvas/popups/popup-message/frame/close
# An interval of 0 from the server: available again as soon as the clock moves on; with 20000 coins the
# reward is 1000 to 2000.
remote set ns_game_free_coin_min 0
remote fetch
seconds 0.3
remote activate
#> {"ok": true, "value": true}
call DataManager ZarnoDataManager.UpdateCoins 20000
clock advance 1
load Start
frames 2
get Canvas/safe/FreeCoinsButton/timer/time Text.text
#> {"value": "Ready"}
click Canvas/safe/FreeCoinsButton
#> {"ok": true}
ads reward
ads close
frames 2
prefs get coins
#> ~600 {"value": "$balance+21500"}
get Canvas/safe/FreeCoinsButton/timer/time Text.text
#> {"value": "0:00:00"}
clock advance 1
frames 2
get Canvas/safe/FreeCoinsButton/timer/time Text.text
#> {"value": "Ready"}
get Canvas/safe/FreeCoinsButton Button.interactable
#> {"value": true}
