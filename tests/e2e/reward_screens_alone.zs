#! --scene dailyReward --data-dir @tmpdir --cloud fake --ads fake
# A reward screen opened on its own brings the managers along and runs on the stored progress.
frames 1
scene
#> {"value": {"active": "dailyReward", "persistent": ["CloudStat", "AdsManager", "DataManager", "SoundManager", "MusicManager", "LocalizationManager", "Notifications"]}}
get Canvas/safe/currency/coins/count Text.text
#> {"value": "100"}
get Canvas/safe/calendar/Day1 DailyReward.status
#> {"value": 1}
load achievement
frames 2
get Canvas/safe/list/viewport/content/firstvisit/claim
#> {"value": {"activeSelf": true}}
prefs get achievement_Level
#> {"value": 1}
