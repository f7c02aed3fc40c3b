#! --data-dir @tmpdir --cloud fake --ads fake
# From the splash to the main menu, pressing as a finger would. The first start asks for a difficulty
# (medium chosen already; hard picked); the settings show the same choice and switch the sound; How to
# play opens the pager in the settings' place: the forward button, a finger's drag and the backward
# button turn its pages, and its title, dots and buttons follow; closing it leads back to the settings,
# and closing those to the menu.
seconds 2.5
scene
#> {"value": {"active": "Start"}}
get Canvas/windows/difficulty
#> {"value": {"activeSelf": true}}
get Canvas/windows/difficulty/frame/medium/on
#> {"value": {"activeSelf": true}}
prefs get local_difficulty
#> {"value": 1}
click Canvas/windows/difficulty/frame/hard
#> {"ok": true}
prefs get local_difficulty
#> {"value": 2}
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
get Canvas/windows/difficulty
#> {"value": {"activeSelf": false}}
click Canvas/safe/settings
#> {"ok": true}
get Canvas/windows/settings/frame/hard/on
#> {"value": {"activeSelf": true}}
get Canvas/windows/settings/frame/medium/off
#> {"value": {"activeSelf": true}}
click Canvas/windows/settings/frame/sound
#> {"ok": true}
get Canvas/windows/settings/frame/sound/off
#> {"value": {"activeSelf": true}}
click Canvas/windows/settings/frame/sound
#> {"ok": true}
get Canvas/windows/settings/frame/sound/on
#> {"value": {"activeSelf": true}}
click Canvas/windows/settings/frame/howToPlay
#> {"ok": true}
get Canvas/windows/settings
#> {"value": {"activeSelf": false}}
frames 2
get Canvas/windows/howToPlay/frame/ribbon/title Text.text
#> {"value": "Drag, flick and tap"}
get Canvas/windows/howToPlay/frame/pager PageView.totalPage
#> {"value": 3}
get Canvas/windows/howToPlay/frame/back Button.interactable
#> {"value": false}
click Canvas/windows/howToPlay/frame/next
#> {"ok": true}
get Canvas/windows/howToPlay/frame/pager PageView.selectPage
#> {"value": 2}
get Canvas/windows/howToPlay/frame/ribbon/title Text.text
#> {"value": "Ice"}
get Canvas/windows/howToPlay/frame/dots/dot2/selected
#> {"value": {"activeSelf": true}}
get Canvas/windows/howToPlay/frame/dots/dot1/selected
#> {"value": {"activeSelf": false}}
seconds 2
get Canvas/windows/howToPlay/frame/pager/content RectTransform.anchoredPosition
#> ~1 {"value": [-860, 0]}
# A finger drags the page on by 300 of its 860 units (150 pixels on this 540 x 960 screen).
drag 400 520 250 520 4
get Canvas/windows/howToPlay/frame/pager PageView.selectPage
#> {"value": 3}
get Canvas/windows/howToPlay/frame/ribbon/title Text.text
#> {"value": "Monsters"}
get Canvas/windows/howToPlay/frame/next Button.interactable
#> {"value": false}
get Canvas/windows/howToPlay/frame/back Button.interactable
#> {"value": true}
# Once the page has settled, a short drag back (20 % of a page) springs back to it.
seconds 2
drag 250 520 336 520 4
seconds 2
get Canvas/windows/howToPlay/frame/pager PageView.selectPage
#> {"value": 3}
get Canvas/windows/howToPlay/frame/pager/content RectTransform.anchoredPosition
#> ~1 {"value": [-1720, 0]}
click Canvas/windows/howToPlay/frame/back
#> {"ok": true}
get Canvas/windows/howToPlay/frame/pager PageView.selectPage
#> {"value": 2}
click Canvas/windows/howToPlay/frame/close
#> {"ok": true}
get Canvas/windows/howToPlay
#> {"value": {"activeSelf": false}}
get Canvas/windows/settings
#> {"value": {"activeSelf": true}}
# The settings window pops in again first.
frames 20
click Canvas/windows/settings/frame/close
#> {"ok": true}
get Canvas/windows/settings
#> {"value": {"activeSelf": false}}
prefs get SoundOn
#> {"value": 1}
