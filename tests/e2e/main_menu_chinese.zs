#! --data-dir @tmpdir --cloud fake --ads fake --lang ChineseSimplified
# The game in Simplified Chinese: the splash, the main menu with its popups and messages, the level
# select, the level's card and pause menu, and the shop all show the Chinese table's texts.
frames 2
get Canvas/safe/tagline Text.text
#> {"value": "轻轻一弹，踢球进门！"}
get Canvas/safe/hint Text.text
#> {"value": "加载中..."}
seconds 2.5
scene
#> {"value": {"active": "Start"}}
get Canvas/windows/difficulty/frame/ribbon/title Text.text
#> {"value": "选择难度"}
get Canvas/windows/difficulty/frame/hard/off/label Text.text
#> {"value": "困难"}
click Canvas/windows/difficulty/frame/ok
#> {"ok": true}
get Canvas/safe/play/label Text.text
#> {"value": "开始"}
get Canvas/safe/daily/caption Text.text
#> {"value": "每日奖励"}
click Canvas/safe/achievements
#> {"ok": true}
seconds 1.5
get Canvas/safe/title Text.text
#> {"value": "成就"}
get Canvas/safe/list/viewport/content/firstvisit/title Text.text
#> {"value": "初次来访"}
click Canvas/safe/back
#> {"ok": true}
seconds 1.5
click Canvas/safe/settings
#> {"ok": true}
get Canvas/windows/settings/frame/ribbon/title Text.text
#> {"value": "设置"}
click Canvas/windows/settings/frame/howToPlay
#> {"ok": true}
frames 2
get Canvas/windows/howToPlay/frame/ribbon/title Text.text
#> {"value": "拖动、轻弹和点击"}
get Canvas/windows/howToPlay/frame/pager/content/page2/body Text.text
#> {"value": "冰块会困住球。用短促的拖动摩擦屏幕，把冰敲碎救出球。"}
click Canvas/windows/howToPlay/frame/close
#> {"ok": true}
# The settings window pops in again first.
frames 20
click Canvas/windows/settings/frame/close
#> {"ok": true}
click Canvas/safe/play
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "LevelSelect"}}
get Canvas/safe/title Text.text
#> {"value": "选择世界"}
get Canvas/safe/strip/content/meadow/title Text.text
#> {"value": "草原"}
get Canvas/safe/strip/content/candy/coming/label Text.text
#> {"value": "敬请期待"}
click Canvas/safe/strip/content/meadow
#> {"ok": true}
get Canvas/levelPanel/safe/banner/name Text.text
#> {"value": "草原"}
click Canvas/levelPanel/levels/grid/level1
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Level_meadow_001"}}
get Canvas/safe/hud/title Text.text
#> {"value": "草原-LV.1"}
get Canvas/startMenu/panel/title Text.text
#> {"value": "准备好了吗？"}
get Canvas/startMenu/panel/play/label Text.text
#> {"value": "开始"}
click Canvas/startMenu/panel/play
#> {"ok": true}
click Canvas/safe/hud/pause
#> {"ok": true}
get Canvas/pauseMenu/frame/title Text.text
#> {"value": "暂停"}
get Canvas/pauseMenu/frame/home/label Text.text
#> {"value": "主页"}
# The shop, from home: its titles, the ball cards' names and descriptions and the messages.
click Canvas/pauseMenu/frame/home
#> {"ok": true}
seconds 2
click Canvas/safe/shop
#> {"ok": true}
seconds 2
scene
#> {"value": {"active": "Shop"}}
get Canvas/safe/title Text.text
#> {"value": "足球商店"}
get Canvas/safe/list/content/specialTitle Text.text
#> {"value": "特别款足球"}
get Canvas/safe/list/content/skinBalls/classic/title Text.text
#> {"value": "经典"}
get Canvas/safe/list/content/skinBalls/classic/using/label Text.text
#> {"value": "使用中"}
get Canvas/safe/list/content/specialBalls/rainbow/desc Text.text
#> {"value": "所有颜色，一次拥有。"}
click Canvas/safe/list/content/skinBalls/berry/buyGem
#> {"ok": true}
get Canvas/popups/popup-message/frame/title Text.text
#> {"value": "宝石不足"}
