#! --level Level_meadow_020 --data-dir @tmpdir --seed 3 --cloud fake --ads fake
# The first theme's last level, started as the level select starts it and won with its stored win:
# continue leads to its bonus level, and after the bonus level the theme is done. The next theme
# (the desert) stays locked without its stars, so the game opens the level select on the theme
# strip at the desert's card instead of a level.
frames 2
click Canvas/startMenu/panel/play
#> {"ok": true}
frames 30
# 1. flick 7° right, 4 × 35 px
drag 259 509 281 682 4
frames 87
# 2. push 61° right, 19 × 8 px
drag 197 555 343 636 19
frames 328
# 3. push 6° right, 7 × 23 px
drag 261 505 279 685 7
frames 72
# 4. flick 9° left, 2 × 43 px
drag 280 532 260 658 2
frames 30
# 5. push 37° right, 17 × 23 px
drag 149 431 391 759 17
frames 53
# 6. flick 17° right, 4 × 99 px
drag 196 359 344 831 4
frames 78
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
