#! --data-dir @tmpdir --cloud fake --ads fake
# After the first theme's last level the selection is the next theme, which cannot be played yet
# (locked, and its levels not built). Play never opens a level scene from the selection: it opens the
# level list on its theme strip, with nothing logged about a scene that does not exist, and the
# player goes on from there.
wait 2.5
set DataManager ZarnoDataManager.SelectedTheme 1
#> {"ok": true}
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
log
click Canvas/safe/play
#> {"ok": true}
wait 1.5
scene
#> {"value": {"active": "LevelSelect"}}
get Canvas/levelPanel
#> {"value": {"activeSelf": false}}
# Only the level list's screen helper has something to say.
log
#> {"value": [{"level": "info", "text": "ScreenHelper LevelSelect: match 1"}, {"level": "info", "text": "ScreenHelper LevelSelect: scale 0.5"}, {"level": "info", "text": "ScreenHelper LevelSelect: canvas width 1080"}]}
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
wait 1.5
scene
#> {"value": {"active": "Level_meadow_001"}}
