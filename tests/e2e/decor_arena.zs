#! --scene DecorArena --data-dir @tmpdir
# The decoration test arena runs its props by their formulas: the windmill's sails start turning a
# second in, the banner cycles its colour, the ribbon scrolls, and Hop! (pressed like a finger) sets
# the three hoppers jumping in step.
log
frames 30
get Windmill/Sails
#> ~0.001 {"value": {"rotation": [0, 20, 0]}}
seconds 1
log
#> {"value": [{"level": "info", "text": "Delay: 1"}]}
get Windmill/Sails
#> ~0.01 {"value": {"rotation": [0, 20, 60]}}
get Canvas/safe/ribbon Image.uvOffset
#> ~1e-5 {"value": [0.15, 0]}
get Canvas/safe/banner Image.color
#> ~1e-4 {"value": [1.0, 0.7843, 0.2392, 1]}
click Canvas/safe/hop/PrimaryButton
#> {"ok": true}
seconds 0.25
get Hoppers/Hopper0/Body
#> ~0.001 {"value": {"position": [-2.2, 0.644, 6.6], "scale": [0.9667, 1.0467, 0.9667]}}
get Hoppers/Hopper1/Body
#> ~0.001 {"value": {"position": [0, 0.644, 7.4], "scale": [0.9667, 1.0467, 0.9667]}}
get Hoppers/Hopper2/Body
#> ~0.001 {"value": {"position": [2.2, 0.644, 6.6], "scale": [0.9667, 1.0467, 0.9667]}}
