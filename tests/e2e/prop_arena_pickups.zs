#! --data-dir @tmpdir --scene PropArena
# The effect pick-ups by PropArena's start, each sent into the distractible monster that keeps the
# left of it (as a ball knocks them, by their velocity): the freeze gem stops it, the mushroom shrinks
# it to half size, the bubble lifts it 1.2 m inside a big bubble, and its rubber duck, rolled into
# its reach, distracts it.
frames 2
get Arena/Distractible ZarnoEnemy.status
#> {"value": 0}
set Arena/FreezeGem RigidBody.velocity [-2.4,0,7.6]
seconds 2.5
get Arena/Distractible ZarnoEnemy.isFreezed
#> {"value": true}
set Arena/ShrinkMushroom RigidBody.velocity [-1.3,0,12]
seconds 2
get Arena/Distractible ZarnoEnemy.isScaled
#> {"value": true}
get Arena/Distractible
#> {"value": {"scale": [0.5, 0.5, 0.5]}}
find name FloatBubbleEffect
#> {"value": []}
set Arena/FloatBubble RigidBody.velocity [1.0,0,13]
seconds 1
get Arena/Distractible ZarnoEnemy.isFloating
#> {"value": true}
find name FloatBubbleEffect
#> {"value": ["FloatBubbleEffect"]}
seconds 1
# Up by the bubble's 1.2 m (and a frame's rise), and holding there.
get Arena/Distractible
#> ~0.01 {"value": {"position": [-4, 1.305, -8]}}
get Arena/Distractible ZarnoEnemy.status
#> {"value": 0}
set Arena/ToyDuck RigidBody.velocity [1.6,0,3.6]
seconds 1.5
get Arena/Distractible ZarnoEnemy.status
#> {"value": 3}
