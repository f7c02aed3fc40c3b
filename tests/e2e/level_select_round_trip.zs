#! --data-dir @tmpdir --cloud fake --ads fake
# Main menu → level select → a level → back to that theme's level list → home, pressed like a finger.
# A fresh player sees the meadow with only its first level open; winning it opens the second and shows
# its star on the list the level's back button returns to; a theme short of stars only warns.
seconds 2.5
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "LevelSelect"}}
get Canvas/levelPanel
#> {"value": {"activeSelf": false}}
get Canvas/safe/stars/count Text.text
#> {"value": "0"}
get Canvas/safe/strip HorizontalScrollSnap.currentShowing
#> {"value": 0}
get Canvas/safe/previous Button.interactable
#> {"value": false}
# The desert opens with stars: the arrow brings it to the middle, a tap on it warns and says why.
sounds clear
#> {"ok": true}
click Canvas/safe/next
#> {"ok": true}
seconds 1.5
get Canvas/safe/strip HorizontalScrollSnap.currentShowing
#> {"value": 1}
get Canvas/safe/strip/content/desert/coming
#> {"value": {"activeSelf": false}}
click Canvas/safe/strip/content/desert
#> {"ok": true}
get Canvas/levelPanel
#> {"value": {"activeSelf": false}}
sounds
#> {"value": [{"clip": "button"}, {"clip": "warning"}]}
get Canvas/popups/popup-message/frame/title Text.text
#> {"value": "No Enough Stars"}
click Canvas/popups/popup-message/frame/close
#> {"ok": true}
# The meadow's levels: only the first can be played.
click Canvas/safe/previous
#> {"ok": true}
seconds 1
click Canvas/safe/strip/content/meadow
#> {"ok": true}
get Canvas/levelPanel
#> {"value": {"activeSelf": true}}
get Canvas/levelPanel/safe/banner/name Text.text
#> {"value": "Meadow"}
get Canvas/levelPanel/themeStars/count Text.text
#> {"value": "0/60"}
get Canvas/levelPanel/levels/grid/level1/on
#> {"value": {"activeSelf": true}}
get Canvas/levelPanel/levels/grid/level2/on
#> {"value": {"activeSelf": false}}
click Canvas/levelPanel/levels/grid/level2
#> {"ok": true}
seconds 1
scene
#> {"value": {"active": "LevelSelect"}}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_001"}}
prefs get lastSelectTheme
#> {"value": 0}
# Won with one flick (one star), then on to level 2, whose back button returns to the meadow's list.
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 270 300 270 640 3
seconds 3
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_002"}}
click Canvas/startMenu/panel/back
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "LevelSelect"}}
get Canvas/levelPanel
#> {"value": {"activeSelf": true}}
get Canvas/levelPanel/themeStars/count Text.text
#> {"value": "1/60"}
get Canvas/levelPanel/safe/stars/count Text.text
#> {"value": "1"}
get Canvas/levelPanel/levels/grid/level1/star1
#> {"value": {"activeSelf": true}}
get Canvas/levelPanel/levels/grid/level1/star2
#> {"value": {"activeSelf": false}}
get Canvas/levelPanel/levels/grid/level2/on
#> {"value": {"activeSelf": true}}
get Canvas/levelPanel/levels/grid/level3/on
#> {"value": {"activeSelf": false}}
# Back to the strip, then home.
click Canvas/levelPanel/safe/back
#> {"ok": true}
get Canvas/levelPanel
#> {"value": {"activeSelf": false}}
click Canvas/safe/top/back
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Start"}}
