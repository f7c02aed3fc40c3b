#! --assets tests/fixtures/e2e-assets --data-dir @tmpdir --ads fake
# The scriptable ad SDK answers the console before any game code has asked for a video.
ads state
#> {"ok": true, "value": {"ready": false, "showing": false, "requests": 0, "shows": 0}}
ads ready on
#> {"ok": true, "value": true}
ads reward
#> {"ok": false, "error": "no video is being shown"}
ads close
#> {"ok": false}
ads fail
#> {"ok": false}
ads fly
#> {"ok": false}
sounds
#> {"ok": true, "value": []}
