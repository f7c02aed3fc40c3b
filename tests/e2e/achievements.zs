#! --data-dir @tmpdir --cloud fake --ads fake
# The achievement screen from the main menu. Rows stand 254 units apart from y = -127 down (the list has
# thirteen achievements and the filler): reached and unclaimed rows first, then unreached, then claimed,
# then the filler. Every opening counts one toward the Level achievements.
prefs set local_difficulty int 1
seconds 2.5
click Canvas/safe/achievements
#> {"ok": true}
seconds 1.5
scene
#> {"value": {"active": "achievement"}}
# The first opening reaches "First Visit" (Level, target 1): it heads the list with its claim button.
prefs get achievement_Level
#> {"value": 1}
get Canvas/safe/list/viewport/content/firstvisit RectTransform.anchoredPosition
#> {"value": [510.0, -127.0]}
get Canvas/safe/list/viewport/content/firstvisit/claim
#> {"value": {"activeSelf": true}}
get Canvas/safe/list/viewport/content/firstvisit/locked
#> {"value": {"activeSelf": false}}
get Canvas/safe/list/viewport/content/firstvisit/bar/fill Image.fillAmount
#> {"value": 1.0}
get Canvas/safe/list/viewport/content/regular/bar/fill Image.fillAmount
#> ~0.0001 {"value": 0.2}
get Canvas/safe/list/viewport/content/regular/locked
#> {"value": {"activeSelf": true}}
get Canvas/safe/list/viewport/content/regular/claim
#> {"value": {"activeSelf": false}}
get Canvas/safe/list/viewport/content/devotedfan/bonus/gem
#> {"value": {"activeSelf": true}}
get Canvas/safe/list/viewport/content/devotedfan/bonus/coin
#> {"value": {"activeSelf": false}}
get Canvas/safe/list/viewport/content/firstvisit/title Text.text
#> {"value": "First Visit"}
get Canvas/safe/list/viewport/content/AchievementFiller RectTransform.anchoredPosition
#> {"value": [510.0, -3429.0]}
# Claiming pays the bonus once, shows the claimed mark and moves the row down above the filler.
sounds clear
click Canvas/safe/list/viewport/content/firstvisit/claim
#> {"ok": true}
frames 1
sounds
#> {"value": [{"clip": "success"}]}
prefs get coins
#> {"value": 150}
prefs get achievement_claimed_firstvisit
#> {"value": 1}
get Canvas/safe/list/viewport/content/firstvisit/claimed
#> {"value": {"activeSelf": true}}
get Canvas/safe/list/viewport/content/firstvisit/claim
#> {"value": {"activeSelf": false}}
get Canvas/safe/list/viewport/content/firstvisit/shimmer
#> {"value": {"activeSelf": false}}
get Canvas/safe/list/viewport/content/firstvisit RectTransform.anchoredPosition
#> {"value": [510.0, -3175.0]}
get Canvas/safe/list/viewport/content/AchievementFiller RectTransform.anchoredPosition
#> {"value": [510.0, -3429.0]}
find name flyingCoin
#> {"value": ["Canvas/safe/flight/flyingCoin", "Canvas/safe/flight/flyingCoin", "Canvas/safe/flight/flyingCoin", "Canvas/safe/flight/flyingCoin", "Canvas/safe/flight/flyingCoin"]}
seconds 1.5
get Canvas/safe/currency/coins/count Text.text
#> {"value": "150"}
# Nineteen more openings: "Devoted Fan" (Level, target 20, 5 gems) is reached on the twentieth and heads
# the list; the claimed row stays after every unclaimed one.
prefs set achievement_Level int 19
click Canvas/safe/back
#> {"ok": true}
seconds 1.5
click Canvas/safe/achievements
#> {"ok": true}
seconds 1.5
prefs get achievement_Level
#> {"value": 20}
get Canvas/safe/list/viewport/content/devotedfan RectTransform.anchoredPosition
#> {"value": [510.0, -127.0]}
get Canvas/safe/list/viewport/content/regular RectTransform.anchoredPosition
#> {"value": [510.0, -381.0]}
get Canvas/safe/list/viewport/content/firstvisit RectTransform.anchoredPosition
#> {"value": [510.0, -3175.0]}
get Canvas/safe/list/viewport/content/firstvisit/claimed
#> {"value": {"activeSelf": true}}
click Canvas/safe/list/viewport/content/devotedfan/claim
#> {"ok": true}
seconds 1.5
get Canvas/safe/currency/gems/count Text.text
#> {"value": "10"}
prefs get gems
#> {"value": 10}
# Claimed rows, in turn, go to the end of the list, above the filler.
get Canvas/safe/list/viewport/content/devotedfan RectTransform.anchoredPosition
#> {"value": [510.0, -3175.0]}
get Canvas/safe/list/viewport/content/firstvisit RectTransform.anchoredPosition
#> {"value": [510.0, -2921.0]}
get Canvas/safe/list/viewport/content/AchievementFiller RectTransform.anchoredPosition
#> {"value": [510.0, -3429.0]}
# The language follows the device: the catalogue's own Chinese titles.
click Canvas/safe/back
seconds 1.5
prefs set local_language str ChineseSimplified
call LocalizationManager ZarnoLocalizationManager.SetupLang
load achievement
frames 2
get Canvas/safe/list/viewport/content/firstvisit/title Text.text
#> {"value": "初次来访"}
get Canvas/safe/title Text.text
#> {"value": "成就"}
