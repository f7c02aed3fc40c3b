#! --data-dir @tmpdir --cloud fake --ads fake --notifications fake
# The reminders from the main menu through the scriptable notification package: initialised with the
# badge cleared, English texts when the language table has none, and received and opened reminders
# reported to analytics.
clock set 2026-12-23T10:00:00
clock stop
prefs set local_difficulty int 1
seconds 2.5
notifications state
#> {"value": {"initialized": true, "badge": 0}}
# The menu's start: the daily reminder always, the free-coins one only while a video is ready.
notifications
#> {"value": [{"id": 2, "due": "2026-12-24 10:00:00", "title": "Your daily reward is waiting", "text": "Come back and collect today's gift!"}]}
ads ready on
load Start
frames 2
notifications
#> {"value": [{"id": 2}, {"id": 3, "due": "2026-12-23 14:00:00", "title": "Free coins are ready"}]}
# A language setting that names no language loads no table: the reminders fall back to English.
prefs set local_language str Klingon
call LocalizationManager ZarnoLocalizationManager.SetupLang
load Start
frames 2
notifications
#> {"value": [{"id": 2, "title": "Daily reward is ready", "text": "Collect your daily reward now!"}, {"id": 3, "title": "Free coins is ready", "text": "Collect free coins now!"}]}
events clear
notifications fire 2
#> {"ok": true}
notifications click 3
#> {"ok": true}
notifications fire 2
#> {"ok": false, "error": "no reminder 2 is pending"}
events
#> {"value": [{"name": "ns_noti_received", "params": []}, {"name": "ns_noti_open", "params": []}]}
notifications
#> {"value": []}
