#! --assets tests/fixtures/e2e-assets --seed 3 --data-dir @tmpdir
# The start scene comes from the assets' start-up settings.
scene
#> {"ok": true, "value": {"active": "Plain", "loaded": ["Plain", "Persistent"]}}
find tag Coin
#> {"ok": true, "value": ["Coin"]}
get World/Goal
#> {"ok": true, "value": {"path": "World/Goal", "tag": "Goal", "active": true, "position": [0, 0.5, 12], "components": []}}
get "World/No such thing"
#> {"ok": false, "error": "no object at \"World/No such thing\""}
load Broken
#> {"ok": false}
scene
#> {"value": {"active": "Plain"}}
load Second
#> {"ok": true, "value": "Second"}
find name Goal
#> {"ok": true, "value": []}
frames 10
#> {"ok": true}
seconds 0.5
#> {"ok": true}
touch began 10 10
#> {"ok": true}
drag 10 10 40 70 2
#> {"ok": true}
touch pressed 10 10
#> {"ok": false, "error": "unknown touch phase \"pressed\""}
screenshot /tmp/never.png
#> {"ok": false, "error": "renderer not available"}
log
#> {"ok": true}
quit
#> {"ok": true}
