#! --data-dir @tmpdir --cloud fake --ads fake
# The daily-reward calendar played from the main menu with the device clock standing: no reward
# before the first star, the first cell after it, one cell per local date, the reminders it schedules,
# and nothing announced once the calendar is through.
clock set 2026-12-23T10:00:00
#> {"ok": true}
clock stop
prefs set local_difficulty int 1
seconds 2.5
scene
#> {"value": {"active": "Start"}}
# A fresh install without a star: no marker, and every cell waits.
get Canvas/safe/daily/alert
#> {"value": {"activeSelf": false}}
click Canvas/safe/daily
#> {"ok": true}
seconds 1.5
scene
#> {"value": {"active": "dailyReward"}}
get Canvas/safe/calendar/Day1 DailyReward.status
#> {"value": 1}
get Canvas/safe/calendar/Day1 Button.interactable
#> {"value": false}
get Canvas/safe/calendar/Day7 DailyReward.status
#> {"value": 1}
get Canvas/safe/calendar/Day7
#> {"value": {"scale": [1.2, 1.2, 1.2]}}
get Canvas/safe/calendar/Day1/count Text.color
#> ~0.002 {"value": [0.2627, 0.5922, 0.749, 1.0]}
click Canvas/safe/back
#> {"ok": true}
seconds 1.5
scene
#> {"value": {"active": "Start"}}
# The first star: the menu announces the reward with its marker and message.
prefs set level_data_meadow0 str "{\"theme\":\"meadow\",\"levelNo\":0,\"eatStars\":1,\"eatCoins\":0,\"eatCoinsSet\":[],\"status\":2}"
call DataManager ZarnoDataManager.CreateLevelDatas
load Start
frames 2
get Canvas/safe/daily/alert
#> {"value": {"activeSelf": true}}
get Canvas/popups/popup-message/frame/title Text.text
#> {"value": "Daily Reward"}
click Canvas/popups/popup-message/frame/close
#> {"ok": true}
click Canvas/safe/daily
#> {"ok": true}
seconds 1.5
get Canvas/safe/calendar/Day1 DailyReward.status
#> {"value": 2}
get Canvas/safe/calendar/Day1 Button.interactable
#> {"value": true}
get Canvas/safe/calendar/Day1/count Text.color
#> {"value": [1.0, 1.0, 1.0, 1.0]}
get Canvas/safe/calendar/Day2 DailyReward.status
#> {"value": 1}
sounds clear
events clear
click Canvas/safe/calendar/Day1
#> {"ok": true}
get Canvas/safe/calendar/Day1 DailyReward.status
#> {"value": 0}
get Canvas/safe/calendar/Day1/check
#> {"value": {"activeSelf": true}}
get Canvas/safe/calendar/Day1 Button.interactable
#> {"value": false}
# The coin counter starts from the old balance and ticks up as the coins land.
get Canvas/safe/currency/coins/count Text.text
#> {"value": "100"}
prefs get coins
#> {"value": 150}
prefs get daily_rewarded_days
#> {"value": 1}
prefs get last_daily_rewarded_date
#> {"value": "2026-12-23"}
events
#> {"value": [{"name": "ns_game_daily_rewarded", "params": [["day", "1"]]}]}
sounds
#> {"value": [{"clip": "success"}]}
notifications
#> {"value": [{"id": 2, "due": "2026-12-24 10:00:00", "title": "Your daily reward is waiting", "text": "Come back and collect today's gift!"}]}
# The coins fly to the counter and are gone once they land.
find name flyingCoin
#> {"value": ["Canvas/safe/flight/flyingCoin", "Canvas/safe/flight/flyingCoin", "Canvas/safe/flight/flyingCoin", "Canvas/safe/flight/flyingCoin", "Canvas/safe/flight/flyingCoin"]}
seconds 1.5
find name flyingCoin
#> {"value": []}
get Canvas/safe/currency/coins/count Text.text
#> {"value": "150"}
# The same date: the next cell waits, and the menu shows nothing.
click Canvas/safe/back
seconds 1.5
get Canvas/safe/daily/alert
#> {"value": {"activeSelf": false}}
# Three days later: the second cell, not a catch-up of the missed days.
clock advance 259200
load dailyReward
frames 2
get Canvas/safe/calendar/Day2 DailyReward.status
#> {"value": 2}
get Canvas/safe/calendar/Day3 DailyReward.status
#> {"value": 1}
# Two openings of the menu an hour apart leave one daily reminder, a day after the second.
load Start
frames 2
clock advance 3600
load Start
frames 2
notifications
#> {"value": [{"id": 2, "due": "2026-12-27 11:00:00"}]}
# The fifth collection still schedules the reminder; the sixth does not.
prefs set daily_rewarded_days int 4
prefs set last_daily_rewarded_date str 2026-12-25
notifications fire 2
#> {"ok": true}
load dailyReward
frames 2
click Canvas/safe/calendar/Day5
#> {"ok": true}
notifications
#> {"value": [{"id": 2, "due": "2026-12-27 11:00:00"}]}
notifications fire 2
#> {"ok": true}
clock advance 86400
load dailyReward
frames 2
get Canvas/safe/calendar/Day6 DailyReward.status
#> {"value": 2}
click Canvas/safe/calendar/Day6
#> {"ok": true}
prefs get daily_rewarded_days
#> {"value": 6}
notifications
#> {"value": []}
# The seventh and last: then no new date announces anything.
clock advance 86400
load dailyReward
frames 2
click Canvas/safe/calendar/Day7
#> {"ok": true}
seconds 1.5
get Canvas/safe/currency/gems/count Text.text
#> {"value": "23"}
clock advance 86400
load Start
frames 2
get Canvas/safe/daily/alert
#> {"value": {"activeSelf": false}}
get Canvas/popups/popup-message
#> {"value": {"activeSelf": false}}
notifications
#> {"value": []}
