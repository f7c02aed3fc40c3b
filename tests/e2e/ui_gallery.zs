#! --scene UiGallery --data-dir @tmpdir --size 540x960
# The UI kit's gallery, driven as a finger would: buttons by path, refusals with reasons.
get Canvas/safe/panel/icons/sound/Toggle/on
#> {"ok": true, "value": {"active": true}}
click Canvas/safe/panel/icons/sound/Toggle
#> {"ok": true}
get Canvas/safe/panel/icons/sound/Toggle/on
#> {"ok": true, "value": {"active": false}}
get Canvas/safe/panel/icons/sound/Toggle/off
#> {"ok": true, "value": {"active": true}}
click Canvas/safe/panel/icons/sound/Toggle
#> {"ok": true}
get Canvas/safe/panel/icons/sound/Toggle/on
#> {"ok": true, "value": {"active": true}}
click Canvas/safe/panel/buttons1/play/PrimaryButton
#> {"ok": true}
get Canvas/safe/panel/buttons1/play/PrimaryButton Button.interactable
#> {"ok": true, "value": true}
click Canvas/safe/panel/buttons2/locked/SecondaryButton
#> {"ok": false, "error": "\"Canvas/safe/panel/buttons2/locked/SecondaryButton\" is not interactable"}
click Canvas/safe/panel/icons/sound/Toggle/on
#> {"ok": false, "error": "\"Canvas/safe/panel/icons/sound/Toggle/on\" has no Button"}
get Canvas/safe/levels/viewport/content/level12/LevelButton/lock
#> {"ok": true, "value": {"active": true}}
get Canvas/safe/levels/viewport/content/level1/LevelButton/crown
#> {"ok": true, "value": {"active": true}}
click Canvas/safe/panel/buttons1/shop/SecondaryButton
#> {"ok": true}
quit
#> {"ok": true}
