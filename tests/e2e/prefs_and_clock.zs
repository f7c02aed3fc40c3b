#! --assets tests/fixtures/e2e-assets --data-dir @tmpdir
prefs get coins
#> {"ok": true, "value": null}
prefs set coins int 250
#> {"ok": true, "value": 250}
prefs get coins
#> {"value": 250}
prefs set coins str "two hundred"
#> {"ok": true}
prefs get coins
#> {"value": "two hundred"}
prefs set level int 2147483648
#> {"ok": false}
prefs delete coins
#> {"ok": true}
prefs get coins
#> {"value": null}
prefs flush
#> {"ok": true}
prefs frobnicate
#> {"ok": false}
clock set 2026-12-23T23:59:30
#> {"ok": true, "value": "2026-12-23 23:59:30"}
clock advance 45
#> {"ok": true, "value": "2026-12-24 00:00:15"}
clock set yesterday
#> {"ok": false}
