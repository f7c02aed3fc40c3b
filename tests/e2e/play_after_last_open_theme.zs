#! --data-dir @tmpdir --cloud fake --ads fake
# After the first theme's last level the selection is the next theme, which cannot be played yet
# (locked, and its levels not built). Play then never opens a level scene that does not exist: without
# the level list in this build it says that levels are coming, and the menu stays usable; with the
# selection on an open level, Play opens it.
wait 2.5
set DataManager ZarnoDataManager.SelectedTheme 1
#> {"ok": true}
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
log
click Canvas/safe/play
#> {"ok": true}
wait 1
scene
#> {"value": {"active": "Start"}}
get Canvas/popups/popup-message
#> {"value": {"activeSelf": true}}
get Canvas/popups/popup-message/frame/title Text.text
#> {"value": "Coming Soon"}
get Canvas/popups/popup-message/frame/content Text.text
#> {"value": "New levels are on their way. Check back soon!"}
log
#> {"value": []}
click Canvas/popups/popup-message/frame/close
#> {"ok": true}
set DataManager ZarnoDataManager.SelectedTheme 0
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
wait 2
scene
#> {"value": {"active": "Level_meadow_001"}}
