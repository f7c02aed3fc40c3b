#! --data-dir @tmpdir
# Lines a careless or hostile script holds are each answered with one JSON line, and the script goes
# on; commands that would run too many frames are refused; a wallet credited past its largest
# balance saturates instead of turning negative.
say "open
#> {"cmd": "say \"open", "ok": false, "error": "unterminated quote"}
say "a lone backslash \
#> {"ok": false, "error": "unterminated quote"}
""
#> {"cmd": "", "ok": false, "error": "unknown command \"\""}
find name ""
#> {"cmd": "find", "ok": true, "value": []}
frames 1000001
#> {"ok": false, "error": "1000001 frames is more than 1000000, the most one command may run"}
seconds 1e300
#> {"ok": false}
seconds 16667
#> {"ok": false}
wait 2.5
#> {"ok": true}
call DataManager ZarnoDataManager.UpdateCoins 2147483647
#> {"ok": true}
call DataManager ZarnoDataManager.UpdateCoins 2147483647
#> {"ok": true}
get DataManager ZarnoDataManager.coins
#> {"ok": true, "value": 2147483647}
prefs get coins
#> {"ok": true, "value": 2147483647}
call DataManager ZarnoDataManager.UpdateGems -2147483647
#> {"ok": true}
call DataManager ZarnoDataManager.UpdateGems -2147483647
#> {"ok": true}
get DataManager ZarnoDataManager.gems
#> {"ok": true, "value": -2147483648}
quit
#> {"ok": true}
