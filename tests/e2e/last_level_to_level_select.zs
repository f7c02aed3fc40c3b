#! --level Level_meadow_020 --data-dir @tmpdir --seed 1 --cloud fake --ads fake
# The first theme's last level, started as the level select starts it and won with its stored win:
# continue leads to its bonus level, and after the bonus level the theme is done. The next theme
# (the desert) stays locked without its stars, so the game opens the level select on the theme
# strip at the desert's card instead of a level.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 9° right, 1 × 62 px
drag 261 534 279 657 1
frames 138
# 2. flick 2° left, 4 × 34 px
drag 273 511 267 680 4
frames 75
# 3. flick 8° left, 3 × 46 px
drag 282 504 258 687 3
frames 98
# 4. push 70° right, 19 × 20 px
drag 80 525 460 665 19
frames 1
# 5. push 21° left, 39 × 9 px
drag 332 430 208 760 39
frames 1
# 6. flick 11° left, 1 × 99 px
drag 289 498 251 692 1
frames 73
get LevelScene LevelScene.levelWon
#> {"value": true}
prefs get max_passed_level
#> {"value": 20}
click Canvas/successDialog/frame/continue
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_020_bonus"}}
get Canvas/safe/hud/title Text.text
#> {"value": "Bonus Level"}
click Canvas/startMenu/panel/play
#> {"ok": true}
# A flick up the middle: the bonus level ends at the goal (or over a border) all the same.
drag 271 515 269 675 1
seconds 4
get Canvas/bonusLevelComplete
#> {"value": {"activeSelf": true}}
click Canvas/bonusLevelComplete/frame/noThanks
#> {"ok": true}
seconds 3
scene
#> {"value": {"active": "LevelSelect"}}
get Canvas/levelPanel
#> {"value": {"activeSelf": false}}
get Canvas/safe/strip HorizontalScrollSnap.currentShowing
#> {"value": 1}
get DataManager ZarnoDataManager.SelectedTheme
#> {"value": 1}
