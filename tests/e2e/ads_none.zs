#! --assets tests/fixtures/e2e-assets --data-dir @tmpdir --ads none
ads ready on
#> {"ok": false, "error": "ads not available"}
