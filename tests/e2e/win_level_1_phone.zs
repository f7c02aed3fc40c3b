#! --data-dir @tmpdir --size 1080x2340
# Level 1 on a phone-sized screen (1080 x 2340): the same flick as in the default window, across the
# same share of the screen, wins; the ball's pixel thresholds follow the screen height.
seconds 2.5
# The first start of the main menu asks for a difficulty; medium is chosen already.
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
# The level select: the meadow's card opens its levels; level 1 starts.
click Canvas/safe/strip/content/meadow
#> {"ok": true}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
click Canvas/startMenu/panel/play
#> {"ok": true}
drag 540 731 540 1560 3
seconds 3
get Canvas/successDialog
#> {"value": {"activeSelf": true}}
get BallHolder/Ball ZarnoPlayerVilbo2.SWIPE_THRESOLD
#> {"value": 60.9375}
get BallHolder/Ball ZarnoPlayerVilbo2.STOP_THRESOLD
#> {"value": 29.25}
