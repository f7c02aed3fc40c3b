#! --assets tests/fixtures/e2e-assets --data-dir @tmpdir --cloud fake
# The game's start-up against the fake cloud service: defaults, a fetch, applying what it brought.
remote defaults ns_game_revive_max 2 ns_noti_enabled 1 ns_rate_title "Rate Us"
#> {"ok": true, "value": 3}
remote get ns_game_revive_max
#> {"ok": true, "value": "2", "source": "default"}
remote get not_a_key
#> {"ok": true, "value": null}
remote set ns_game_revive_max 5
#> {"ok": true, "value": "5"}
remote set ns_rate_title "Rate Zarno now"
#> {"ok": true}
remote fetch
#> {"ok": true}
wait 0.3
remote info
#> {"ok": true, "value": {"status": "success", "reason": "none"}}
remote get ns_game_revive_max
#> {"value": "2"}
remote activate
#> {"ok": true, "value": true}
remote get ns_game_revive_max
#> {"value": "5", "source": "remote"}
remote get ns_rate_title
#> {"value": "Rate Zarno now"}
# A pending fetch stays pending until released; nothing changes meanwhile.
remote outcome pending
#> {"ok": true, "value": "pending"}
remote set ns_game_revive_max 7
remote fetch
wait 0.2
remote info
#> {"value": {"status": "pending"}}
remote release
#> {"ok": true}
wait 0.3
remote info
#> {"value": {"status": "success"}}
remote activate
#> {"value": true}
remote get ns_game_revive_max
#> {"value": "7"}
# Throttled and failed fetches keep the active values; throttling ends with the clock.
remote outcome throttled 60
remote set ns_game_revive_max 9
remote fetch
wait 0.3
remote info
#> {"value": {"status": "failure", "reason": "throttled"}}
remote activate
#> {"value": false}
remote get ns_game_revive_max
#> {"value": "7"}
remote outcome success
clock advance 30
remote fetch
wait 0.3
remote info
#> {"value": {"status": "failure", "reason": "throttled"}}
clock advance 31
remote fetch
wait 0.3
remote info
#> {"value": {"status": "success"}}
remote outcome error "maintenance window"
remote fetch
wait 0.3
remote info
#> {"value": {"status": "failure", "reason": "error", "error": "maintenance window"}}
remote outcome sideways
#> {"ok": false}
remote clear
#> {"ok": true}
# Analytics: the events logged, in order, with typed parameters.
events
#> {"ok": true, "value": []}
events log ns_game_end_level theme str Forest level int 2 local_difficulty str MEDIUM global_difficulty int 100 coins int 12 stars int 3 time int 41 result str win
#> {"ok": true}
events log ns_rate_ok
events
#> {"value": [{"name": "ns_game_end_level", "params": [["theme", "Forest"], ["level", 2], ["local_difficulty", "MEDIUM"], ["global_difficulty", 100], ["coins", 12], ["stars", 3], ["time", 41], ["result", "win"]]}, {"name": "ns_rate_ok", "params": []}]}
events stats
#> {"value": {"queued": 2, "delivering": false}}
events clear
#> {"ok": true}
events
#> {"value": []}
