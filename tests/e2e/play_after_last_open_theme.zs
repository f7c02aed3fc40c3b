#! --data-dir @tmpdir --cloud fake --ads fake
# After the last open theme's last level the stored selection is the next theme, which cannot be
# played yet (coming soon, its levels not built; the candy card always is). Play never opens a level
# scene that does not exist: it opens the level list, on that theme's card, which only warns when
# tapped; the first theme's levels stay a few taps away.
seconds 2.5
set DataManager ZarnoDataManager.SelectedTheme 3
#> {"ok": true}
call DataManager ZarnoDataManager.InitPlayLevel
#> {"ok": true}
prefs get lastSelectTheme
#> {"value": 3}
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "LevelSelect"}}
seconds 2
get Canvas/safe/strip HorizontalScrollSnap.currentShowing
#> {"value": 3}
get Canvas/levelPanel
#> {"value": {"activeSelf": false}}
sounds clear
#> {"ok": true}
click Canvas/safe/strip/content/candy
#> {"ok": true}
sounds
#> {"value": [{"clip": "warning"}]}
scene
#> {"value": {"active": "LevelSelect"}}
click Canvas/safe/previous
#> {"ok": true}
seconds 1
click Canvas/safe/previous
#> {"ok": true}
seconds 1
click Canvas/safe/previous
#> {"ok": true}
seconds 1
get Canvas/safe/strip HorizontalScrollSnap.currentShowing
#> {"value": 0}
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_001"}}
prefs get lastSelectTheme
#> {"value": 0}
