#!/usr/bin/env python3
"""Writes the arena props and their two test arenas:

- templates/props/: the three turrets, the effect pick-ups a ball carries into monsters (freeze gem,
  shrink mushroom, float bubble), the distraction toy, the moving platform, the satellite post, the
  spinning bar, the bouncy and floating balls and the bumper that bonks;
- templates/projectiles/: the turrets' shots (ball, suction dart, ice cube);
- templates/effects/float_bubble.json: the bubble that carries a floating monster;
- scenes/ShooterArena.json and scenes/PropArena.json: small levels that play every one of them.

    python3 tools/make_props.py     (from the repository root; then run `zarno --validate`)

It uses the helpers of make_scenes.py (the ball, coins, stars, goal and the level HUD): rerun it after
changing those.

Everything is built from the renderer's primitives: box (edges 1), sphere (diameter 1), capsule (2 high,
1 wide), cylinder (2 high, 1 wide) and cone (1 high, base at -0.5), all along y.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_scenes as ms  # noqa: E402  (the shared scene helpers and the level HUD)

node = ms.node
TURRET_BALL = "templates/props/TurretBall.json"
TURRET_DART = "templates/props/TurretDart.json"
TURRET_ICE = "templates/props/TurretIce.json"
SHOT_BALL = "templates/projectiles/ShotBall.json"
SHOT_DART = "templates/projectiles/ShotDart.json"
SHOT_ICE = "templates/projectiles/ShotIce.json"
FREEZE_GEM = "templates/props/FreezeGem.json"
SHRINK_MUSHROOM = "templates/props/ShrinkMushroom.json"
FLOAT_BUBBLE = "templates/props/FloatBubble.json"
FLOAT_EFFECT = "templates/effects/float_bubble.json"
TOY_DUCK = "templates/props/ToyDuck.json"
MOVING_PLATFORM = "templates/props/MovingPlatform.json"
SATELLITE_POST = "templates/props/SatellitePost.json"
SPINNING_BAR = "templates/props/SpinningBar.json"
BOUNCY_BALL = "templates/props/BouncyBall.json"
FLOATING_BALL = "templates/props/FloatingBall.json"
BUMPER = "templates/props/Bumper.json"
SHOOTER_MONSTER = "templates/monsters/Shooter.json"
DISTRACTIBLE_MONSTER = "templates/monsters/Distractible.json"

# The tag a distractible monster answers to (its ZarnoEnemy.distractTag).
TOY_TAG = "Toy"

# Icy cyan of every trap, as the level's ice blocks use it.
ICE = "#7FE3FF"
ICE_GLASS = "#93DDFFD8"
ICE_DEEP = "#3BB8E0"
WHITE = "#FFFFFF"
NAVY = "#3A3F58"
WOOD, WOOD_DARK = "#C8935A", "#A8743F"


def look(name, mesh, color, pos=(0, 0, 0), rot=(0, 0, 0), scale=(1, 1, 1), **flags):
    """A child that only draws: a primitive mesh placed in its parent's space."""
    r = {"type": "MeshRenderer", "mesh": mesh, "color": color}
    r.update(flags)
    o = {"name": name}
    if any(pos):
        o["position"] = list(pos)
    if any(rot):
        o["rotation"] = list(rot)
    if tuple(scale) != (1, 1, 1):
        o["scale"] = list(scale)
    o["components"] = [r]
    return o


def cyl(name, color, pos, diameter, height, rot=(0, 0, 0), **flags):
    """A cylinder of that diameter and height (the primitive is 2 high)."""
    return look(name, "cylinder", color, pos, rot, (diameter, height / 2, diameter), **flags)


def ball_sphere(name, color, pos, diameter, squash=1.0, **flags):
    return look(name, "sphere", color, pos, scale=(diameter, diameter * squash, diameter), **flags)


def shot_direction(angle, elevation):
    """Unit direction of a shot leaving `elevation` degrees above the horizon toward `angle` degrees
    about the vertical (0 is +z, 90 is +x)."""
    a, e = math.radians(angle), math.radians(elevation)
    return (math.cos(e) * math.sin(a), math.sin(e), math.cos(e) * math.cos(a))


def round3(v):
    return [round(x, 3) for x in v]


# ---------- projectiles ----------
# A turret copies its shot four times at one point, its muzzle, and turns each copy toward its
# direction. The shot's shape and look therefore sit MUZZLE_CLEARANCE ahead of the copy's own origin
# along its forward axis: the four copies start apart, each at the mouth of its barrel and clear of
# the turret, instead of inside one another. The body turns with nothing (its rotations are held), so
# the offset shape flies, slides and bounces like a shot of its own size.
#
# A shot that pushes also sits a lift above its origin (the muzzle is as far below the barrels). The
# ball is kicked along the line from the shot's origin to its own centre, so that line rises steeply
# enough (30 to 50 degrees) for every hit to pop the ball a few centimetres off the ground: a flat
# kick would leave a rolling ball flying without ever landing, out of the player's control until it
# touches something new.
MUZZLE_CLEARANCE = 1.05  # m, from the muzzle centre to the shot's centre, along the shot
BALL_LIFT = 1.5  # m, from the rubber ball's origin up to its centre
DART_LIFT = 2.0  # m, the same for the dart, whose hits are lighter
HELD_ROTATION = {"freezeRotationX": True, "freezeRotationY": True, "freezeRotationZ": True}


def shot_ball():
    """A heavy rubber ball: pushes the ball away with twice its mass (3 N·s) and rolls out of the way."""
    c = [0, BALL_LIFT, MUZZLE_CLEARANCE]
    return node("ShotBall", [
        dict({"type": "RigidBody", "mass": 1.5, "drag": 0.15, "continuousCollision": True}, **HELD_ROTATION),
        {"type": "SphereCollider", "radius": 0.26, "center": c, "friction": 0.15, "bounciness": 0.55},
        {"type": "ZarnoShootObject", "cleanupDelay": 3.5},
    ], [node("Look", [{"type": "TrailRenderer", "time": 0.25, "startWidth": 0.4, "endWidth": 0.0,
                       "startColor": "#FFB38A90", "endColor": "#FFB38A00"}], [
        ball_sphere("Ball", "#FF6B3D", (0, 0, 0), 0.52),
        ball_sphere("Band", "#FFE3C2", (0, 0, 0), 0.54, squash=0.25),
    ], position=c)], tag="ShootObject")


def shot_dart():
    """A toy suction dart: flies flat (no gravity) and sticks where it first touches, the ball included,
    which it pushes with 3 N·s, more up than along."""
    c = [0, DART_LIFT, MUZZLE_CLEARANCE + 0.2]
    return node("ShotDart", [
        dict({"type": "RigidBody", "mass": 1.5, "drag": 0.0, "useGravity": False, "continuousCollision": True},
             **HELD_ROTATION),
        {"type": "CapsuleCollider", "radius": 0.1, "height": 0.95, "direction": 2, "center": c},
        {"type": "ZarnoShootObjectArrow", "cleanupDelay": 4, "isKinecticOnCollide": True},
    ], [node("Look", [], [
        cyl("Shaft", "#FFC83D", (0, 0, -0.05), 0.09, 0.72, rot=(90, 0, 0)),
        # The rubber cup: a cone opening forward.
        look("Cup", "cone", "#FF5A5F", (0, 0, 0.38), (-90, 0, 0), (0.26, 0.16, 0.26)),
        look("FinA", "box", "#2EC4F1", (0, 0, -0.34), scale=(0.03, 0.26, 0.22)),
        look("FinB", "box", "#2EC4F1", (0, 0, -0.34), scale=(0.26, 0.03, 0.22)),
    ], position=c)], tag="ShootObject")


def shot_ice():
    """A lobbed cube of ice: it slides where it lands and traps the ball that touches it until rubbed
    free (30 rubs); one that caught nothing melts away after 4 s."""
    c = [0, 0, MUZZLE_CLEARANCE]
    return node("ShotIce", [
        dict({"type": "RigidBody", "mass": 1.0, "drag": 0.2, "continuousCollision": True}, **HELD_ROTATION),
        {"type": "BoxCollider", "size": [0.56, 0.56, 0.56], "center": c, "friction": 0.05, "bounciness": 0.1},
        {"type": "AudioSource", "volume": 0.9},
        {"type": "ZarnoFreezeObject", "UNFREEZE_REQUIRE_TAPS": 30, "cleanupDelay": 4,
         "unFreezeSound": {"asset": "audio/freeze_crack.wav"},
         "decomposeParticle": {"ref": "iceShards", "component": "ParticleSystem"}},
    ], [node("Look", [], [
        look("Core", "box", WHITE, scale=(0.28, 0.28, 0.28), rot=(35, 45, 0)),
        look("Glass", "box", ICE_GLASS, scale=(0.58, 0.58, 0.58), transparent=True),
        node("Frost", [{"type": "ParticleSystem", "rate": 14, "lifetime": 0.5, "startSpeed": 0.4, "spread": 180,
                        "startSize": 0.1, "endSize": 0.02, "startColor": "#FFFFFFE0", "endColor": "#BFF3FF00",
                        "gravity": 0.1, "maxParticles": 20}]),
        node("Shards", [{"type": "ParticleSystem", "playOnCreate": False, "looping": False, "burstCount": 18,
                         "lifetime": 0.6, "startSpeed": 3, "spread": 180, "startSize": 0.12, "endSize": 0.03,
                         "startColor": "#E8FBFF", "endColor": "#7FD8F5", "gravity": 1.0}], oid="iceShards"),
    ], position=c)], tag="Freeze")


# ---------- turrets ----------
TURRETS = {
    # kind: shot, how far its centre sits above its origin (m), colours (body, dome, trim, barrel),
    # shootForce (N over one 0.02 s step), shootInterval (s), barrel height (m)
    "ball": (SHOT_BALL, BALL_LIFT, ("#FF5A5F", "#FFF1DC", "#C73E43", NAVY), 560, 2.4, 0.95),
    "dart": (SHOT_DART, DART_LIFT, ("#2EC4B6", "#E6FFF8", "#1F8F84", WOOD), 720, 1.8, 0.75),
    "ice": (SHOT_ICE, 0.0, ("#BFEFFF", ICE, "#5AA9CF", ICE_DEEP), 330, 3.2, 0.95),
}


def turret(kind):
    """A squat toy cannon with a level barrel toward each of +z, +x, -z and -x: its volleys leave
    along the world's axes (upAngle 0), so the turret is placed unrotated. The shooter itself, the
    muzzle, sits below the barrels' common centre by the shot's lift."""
    shot, lift, (body, dome, trim, barrel), force, interval, height = TURRETS[kind]
    barrels = []
    for angle, side in ((0, "Front"), (90, "Right"), (180, "Back"), (270, "Left")):
        d = shot_direction(angle, 0)
        at = lambda k: round3((d[0] * k, height, d[2] * k))
        rot = [90, angle, 0]
        barrels.append(cyl(f"Barrel{side}", barrel, at(0.6), 0.36, 0.62, rot=rot))
        barrels.append(cyl(f"Rim{side}", "#FFC83D", at(0.9), 0.44, 0.1, rot=rot))
        barrels.append(cyl(f"Bore{side}", "#2B2D42", at(0.93), 0.26, 0.06, rot=rot, lit=False))
    body_top = height - 0.25
    looks = [
        cyl("Base", trim, (0, 0.12, 0), 1.7, 0.24),
        cyl("Body", body, (0, (0.23 + body_top) / 2, 0), 1.4, body_top - 0.23),
        cyl("Band", "#FFC83D", (0, body_top, 0), 1.46, 0.08),
        ball_sphere("Dome", ICE_GLASS if kind == "ice" else dome, (0, height, 0), 1.2, squash=0.85,
                    **({"transparent": True} if kind == "ice" else {})),
        ball_sphere("Knob", body, (0, height + 0.55, 0), 0.3),
    ] + barrels
    if kind == "ice":
        looks.append(look("Core", "box", WHITE, (0, height, 0), (35, 45, 0), (0.45, 0.45, 0.45)))
    return node(f"Turret{kind.capitalize()}", [
        # A dome around the drum for the ball to glance off, and the head; the shots start clear of both.
        {"type": "SphereCollider", "radius": 1.0, "center": [0, -0.25, 0]},
        {"type": "CapsuleCollider", "radius": 0.55, "height": 1.1, "center": [0, height, 0]},
        {"type": "NavigationGeometry", "kind": "obstacle", "size": [1.8, 1.4, 1.8], "center": [0, 0.7, 0]},
    ], [node("Look", [], looks),
        node("Muzzle", [{"type": "ZarnoShootingBall", "shootObject": {"template": shot}, "shootForce": force,
                          "shootInterval": interval, "upAngle": 0}], position=[0, round(height - lift, 3), 0])],
        tag="Surroundings")


# ---------- effect pick-ups and the toy ----------
def pickup_body(mass=0.35, drag=0.6):
    return {"type": "RigidBody", "mass": mass, "drag": drag, "angularDrag": 0.8}


def freeze_gem():
    """An ice crystal that freezes the monster it is knocked into for 5 s."""
    return node("FreezeGem", [
        pickup_body(),
        {"type": "SphereCollider", "radius": 0.36, "bounciness": 0.3},
        {"type": "ZarnoFreezeEnemy", "freezeTimeout": 5},
    ], [node("Look", [], [
        look("Crown", "cone", ICE, (0, 0.16, 0), scale=(0.62, 0.32, 0.62)),
        look("Point", "cone", ICE_DEEP, (0, -0.22, 0), (180, 0, 0), (0.62, 0.44, 0.62)),
        look("Glint", "icosahedron", WHITE, (-0.1, 0.22, -0.14), scale=(0.12, 0.12, 0.12), lit=False),
        node("Twinkle", [{"type": "ParticleSystem", "rate": 5, "lifetime": 0.7, "startSpeed": 0.5, "spread": 180,
                          "startSize": 0.09, "endSize": 0.0, "startColor": "#FFFFFFFF", "endColor": "#BFF3FF00",
                          "gravity": -0.05, "maxParticles": 8}]),
    ])])


def shrink_mushroom():
    """A spotted toadstool that shrinks the monster it is knocked into to half size for 5 s."""
    cap_y, cap_r, cap_h = 0.2, 0.4, 0.24  # centre height, radius and half height of the cap

    def on_cap(x, z):
        """A point of the cap's upper surface above (x, z)."""
        k = max(0.0, 1 - (x * x + z * z) / (cap_r * cap_r))
        return (x, round(cap_y + cap_h * math.sqrt(k), 3), z)

    dots = [(on_cap(0.0, 0.0), 0.16), (on_cap(0.24, 0.1), 0.13), (on_cap(-0.2, 0.18), 0.13),
            (on_cap(-0.1, -0.25), 0.12), (on_cap(0.18, -0.2), 0.11)]
    return node("ShrinkMushroom", [
        pickup_body(),
        {"type": "CapsuleCollider", "radius": 0.36, "height": 0.84, "center": [0, 0.02, 0], "bounciness": 0.3},
        {"type": "ZarnoScaleEnemy", "scale": 0.5, "scaleTimeout": 5},
    ], [node("Look", [], [
        cyl("Stem", "#FFF1D6", (0, -0.18, 0), 0.34, 0.5),
        ball_sphere("Cap", "#FF5A9E", (0, cap_y, 0), 2 * cap_r, squash=cap_h / cap_r),
        ball_sphere("Rim", "#E0437F", (0, cap_y - 0.08, 0), 2 * cap_r - 0.02, squash=0.2),
    ] + [ball_sphere(f"Dot{i}", WHITE, at, d, squash=0.45) for i, (at, d) in enumerate(dots)])])


def float_bubble():
    """A soap bubble that hovers where it is put and drifts when bumped; the monster it touches floats
    up inside a big bubble for 5 s."""
    return node("FloatBubble", [
        dict(pickup_body(0.2, 1.4), useGravity=False),
        {"type": "SphereCollider", "radius": 0.38, "bounciness": 0.8},
        {"type": "ZarnoFloatEnemy", "floatHeight": 1.2, "floatTimeout": 5, "floatSpeed": 1.5,
         "floatObject": {"template": FLOAT_EFFECT}},
    ], [node("Look", [], bubble_looks(0.76))])


def bubble_looks(d):
    return [
        ball_sphere("Film", "#BFEAFF88", (0, 0, 0), d, transparent=True, castShadows=False),
        ball_sphere("Sheen", "#FFB8E870", (0.04 * d, -0.05 * d, 0.04 * d), d * 0.8, transparent=True,
                    castShadows=False),
        ball_sphere("Highlight", "#FFFFFFE0", (-0.22 * d, 0.24 * d, -0.2 * d), d * 0.18, squash=0.7,
                    transparent=True, castShadows=False, lit=False),
    ]


def float_effect():
    """The bubble around a floating monster: big, see-through, with small bubbles rising off it. The
    copy is kept at the monster's feet, so the bubble itself sits a body's height above its origin."""
    return node("FloatBubbleEffect", [], [
        node("Bubble", [], bubble_looks(2.6) + [
            node("Rising", [{"type": "ParticleSystem", "rate": 8, "lifetime": 1.2, "startSpeed": 0.8, "spread": 40,
                             "startSize": 0.16, "endSize": 0.06, "startColor": "#E6FAFFC0",
                             "endColor": "#C9F1FF00", "gravity": -0.1, "maxParticles": 16}], position=[0, 1.1, 0]),
        ], position=[0, 0.8, 0]),
    ])


def toy_duck():
    """A rubber duck: a distractible monster stops to play with it when it comes within reach."""
    return node("ToyDuck", [
        pickup_body(0.4, 0.5),
        {"type": "SphereCollider", "radius": 0.36, "center": [0, 0.02, 0], "bounciness": 0.4},
    ], [node("Look", [], [
        ball_sphere("Body", "#FFD23F", (0, 0, -0.04), 0.72, squash=0.72),
        ball_sphere("Tail", "#FFD23F", (0, 0.12, -0.36), 0.26, squash=0.8),
        ball_sphere("Head", "#FFD23F", (0, 0.32, 0.2), 0.42),
        look("Beak", "cone", "#FF9F1C", (0, 0.28, 0.46), (90, 0, 0), (0.2, 0.18, 0.12)),
        ball_sphere("EyeLeft", "#2B2D42", (-0.12, 0.38, 0.37), 0.07, lit=False),
        ball_sphere("EyeRight", "#2B2D42", (0.12, 0.38, 0.37), 0.07, lit=False),
        ball_sphere("WingLeft", "#F5B700", (-0.33, 0.02, -0.04), 0.3, squash=0.5),
        ball_sphere("WingRight", "#F5B700", (0.33, 0.02, -0.04), 0.3, squash=0.5),
    ])], tag=TOY_TAG)


# ---------- moving props ----------
PLATFORM = (3.4, 3.6)  # m, width (x) and length (z) of the raft
RAFT_DIP = (0.3, 0.9)  # m, depth of the raft's trough below its ends, and the length of each end's slope
RAFT_SPEED = 0.02  # the path's approach parameter per second: about 2 s of travel, then a slow settle


def moving_platform():
    """A wooden raft that shuttles between its two stops. Its ends are flush with ground at y 0 and its
    deck dips between them into a shallow trough: a ball rolls in over an end, comes to rest in the dip
    and stays there while the raft starts and stops (on a flat deck a rolling ball keeps only 2/7 of
    the deck's travel and rolls off the back); a push up the far slope rolls it off. Low side rails
    keep it from rolling off sideways. Place it by its two stops."""
    w, l = PLATFORM
    dip, slope = RAFT_DIP
    t = 0.2  # plank thickness, m
    angle = math.degrees(math.atan2(dip, slope))
    run = math.hypot(dip, slope)
    floor = l - 2 * slope

    def part(name, color, centre, size, rot=(0, 0, 0)):
        """A piece of the deck: drawn and solid, its collider part of the raft's body."""
        o = look(name, "box", color, round3(centre), round3(rot), round3(size))
        o["components"].append({"type": "BoxCollider", "size": [1, 1, 1], "friction": 0.9})
        return o

    def slope_part(name, end_z, toward):
        """A slope from the end at `end_z` (top at y 0) down into the trough, `toward` +1 or -1 in z."""
        a = math.radians(angle)
        mid = (0, -dip / 2, end_z + toward * slope / 2)
        normal = (0, math.cos(a), -toward * math.sin(a))
        centre = tuple(m - n * t / 2 for m, n in zip(mid, normal))
        return part(name, WOOD, centre, (w - 0.5, t, run), rot=(toward * angle, 0, 0))

    rail_h = 0.35
    rail_y = -dip + rail_h / 2 + 0.05
    deck = node("MovingPlatform", [
        {"type": "RigidBody", "isKinematic": True, "mass": 20},
        {"type": "ZarnoPathFollow", "speed": RAFT_SPEED, "nodes": [{"ref": "platformNear"}, {"ref": "platformFar"}]},
    ], [
        slope_part("SlopeBack", -l / 2, 1),
        slope_part("SlopeFront", l / 2, -1),
        part("Floor", "#D6A26B", (0, -dip - t / 2, 0), (w - 0.5, t, floor + 0.1)),
        part("RailLeft", "#FF7A45", (-(w / 2 - 0.125), rail_y + dip / 2, 0), (0.25, rail_h + dip, l)),
        part("RailRight", "#FF7A45", (w / 2 - 0.125, rail_y + dip / 2, 0), (0.25, rail_h + dip, l)),
        node("Look", [], [
            cyl("Mast", "#FFF1D6", (-(w / 2 - 0.125), 0.85, -(l / 2 - 0.12)), 0.08, 1.1),
            look("Flag", "box", "#FF5A5F", (-(w / 2 - 0.125) + 0.26, 1.22, -(l / 2 - 0.12)), scale=(0.46, 0.3, 0.03)),
            look("Hull", "box", WOOD_DARK, (0, -dip - 0.25, 0), scale=(w - 0.4, 0.3, l - 0.2)),
            look("Stripe", "box", "#FFF1D6", (0, -dip - 0.14, 0), scale=(w - 0.3, 0.06, l - 0.1)),
        ] + [ball_sphere(f"Knob{i}", "#FFC83D", (sx * (w / 2 - 0.125), rail_y + rail_h / 2 + dip / 2 + 0.05,
                                               sz * (l / 2 - 0.12)), 0.3)
             for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1)))]),
    ], oid="platform", tag="Platform")
    near = node("PlatformStopNear", [], oid="platformNear")
    far = node("PlatformStopFar", [], oid="platformFar")
    return {"objects": [deck, near, far]}


def satellite_post():
    """A striped post with two moons circling it at ball height, a full turn in 6 s: they knock a
    passing ball aside. Remove one moon by override for a single satellite."""
    moons = []
    for i, (x, colour, ring) in enumerate(((2.4, "#FF7A45", "#FFC83D"), (-2.4, "#9B5DE5", "#7FE3FF"))):
        moons.append(node(f"Moon{i}", [
            {"type": "RigidBody", "isKinematic": True, "mass": 2},
            {"type": "SphereCollider", "radius": 0.45, "bounciness": 0.5},
            {"type": "ZarnoSatellite", "ball": {"ref": "satelliteCentre"}, "rotateSpeed": 60},
        ], [node("Look", [], [
            ball_sphere("Planet", colour, (0, 0, 0), 0.9),
            cyl("Ring", ring, (0, 0, 0), 1.45, 0.05, rot=(0, 0, 18)),
        ])], position=[x, 0.6, 0], tag="Surroundings"))
    stripes = [cyl(f"Stripe{i}", "#FFFFFF" if i % 2 else "#FF5A5F", (0, 0.15 + 0.3 * i, 0), 0.5, 0.3)
               for i in range(5)]
    return node("SatellitePost", [
        {"type": "CapsuleCollider", "radius": 0.28, "height": 1.8, "center": [0, 0.8, 0]},
        {"type": "NavigationGeometry", "kind": "obstacle", "size": [0.8, 1.6, 0.8], "center": [0, 0.8, 0]},
    ], [node("Look", [], stripes + [
        cyl("Foot", "#C73E43", (0, 0.06, 0), 0.9, 0.12),
        ball_sphere("Top", "#FFC83D", (0, 1.62, 0), 0.44),
    ])] + moons, oid="satelliteCentre", tag="Surroundings")


def spinning_bar():
    """A candy-striped barrier arm, 6 m tip to tip at ball height, sweeping round a hub at 70 degrees a
    second: time the run through, or flick over it."""
    segments = 8
    length = 6.0
    seg = length / segments
    stripes = [look(f"Stripe{i}", "box", "#FF5A5F" if i % 2 == 0 else "#FFFFFF",
                    (-length / 2 + (i + 0.5) * seg, 0.45, 0), scale=(seg, 0.32, 0.32)) for i in range(segments)]
    return node("SpinningBar", [
        {"type": "RigidBody", "isKinematic": True, "mass": 10},
        {"type": "BoxCollider", "size": [length, 0.32, 0.32], "center": [0, 0.45, 0], "bounciness": 0.4},
        {"type": "CapsuleCollider", "radius": 0.4, "height": 1.2, "center": [0, 0.6, 0]},
        {"type": "ZarnoRotateVertical", "degreePerSecond": 70},
    ], [node("Look", [], stripes + [
        cyl("Hub", "#2EC4F1", (0, 0.5, 0), 0.8, 1.0),
        cyl("HubCap", "#FFC83D", (0, 1.04, 0), 0.9, 0.1),
        ball_sphere("EndLeft", "#FFC83D", (-length / 2, 0.45, 0), 0.42),
        ball_sphere("EndRight", "#FFC83D", (length / 2, 0.45, 0), 0.42),
    ])], tag="Surroundings")


def bouncy_ball():
    """A big rubber ball that hops when anything but a monster's leg comes near. Its sensing box hangs
    above the ground (bottom 0.35 m up when it rests) and the ball never tips, so the ground it lands on
    does not count as coming near."""
    return node("BouncyBall", [
        {"type": "RigidBody", "mass": 0.6, "drag": 0.3, "angularDrag": 1, "freezeRotationX": True,
         "freezeRotationZ": True},
        {"type": "SphereCollider", "radius": 0.55, "bounciness": 0.75, "bounceCombine": "Maximum"},
        {"type": "BoxCollider", "isTrigger": True, "size": [2.4, 1.1, 2.4], "center": [0, 0.35, 0]},
        {"type": "ZarnoBouncyBall", "repluseForce": 3.4},
    ], [node("Look", [], [
        ball_sphere("Ball", "#FF5A9E", (0, 0, 0), 1.1),
        ball_sphere("Band", "#FFFFFF", (0, 0, 0), 1.13, squash=0.22),
        ball_sphere("Top", "#FFC83D", (0, 0.45, 0), 0.36, squash=0.5),
    ])])


def floating_ball():
    """A winged ball that hovers: while anything (the ground below included) is inside its sensing
    sphere it is lifted, so it bobs about a metre up and drifts when bumped."""
    return node("FloatingBall", [
        {"type": "RigidBody", "mass": 0.4, "drag": 1.6, "angularDrag": 2},
        {"type": "SphereCollider", "radius": 0.42, "bounciness": 0.6},
        {"type": "SphereCollider", "isTrigger": True, "radius": 1.05},
        {"type": "ZarnoFloatingBall", "repluseForce": 0.16},
    ], [node("Look", [], [
        ball_sphere("Ball", "#A0E7C8", (0, 0, 0), 0.84),
        ball_sphere("WingLeft", WHITE, (-0.5, 0.12, -0.05), 0.5, squash=0.3),
        ball_sphere("WingRight", WHITE, (0.5, 0.12, -0.05), 0.5, squash=0.3),
        ball_sphere("Belly", "#D7FFF0", (0, -0.12, 0.22), 0.42, squash=0.8),
    ])], position=[0, 1.0, 0])


def bumper():
    """A padded toy bollard that bonks when the ball runs into it."""
    return node("Bumper", [
        {"type": "CapsuleCollider", "radius": 0.5, "height": 1.4, "center": [0, 0.6, 0], "bounciness": 0.6},
        {"type": "AudioSource", "volume": 0.9},
        {"type": "ZarnoObstacle", "sound": {"asset": "audio/obstacle_bonk.wav"}},
        {"type": "NavigationGeometry", "kind": "obstacle", "size": [1.1, 1.2, 1.1], "center": [0, 0.6, 0]},
    ], [node("Look", [], [
        cyl("Pad", "#FF9F1C", (0, 0.5, 0), 1.0, 1.0),
        cyl("Stripe", "#FFFFFF", (0, 0.55, 0), 1.04, 0.22),
        cyl("Foot", "#E07A00", (0, 0.06, 0), 1.12, 0.12),
        ball_sphere("Top", "#FFC83D", (0, 1.0, 0), 1.0, squash=0.35),
    ])], tag="Surroundings")


def templates():
    ms.write(SHOT_BALL, shot_ball())
    ms.write(SHOT_DART, shot_dart())
    ms.write(SHOT_ICE, shot_ice())
    ms.write(TURRET_BALL, turret("ball"))
    ms.write(TURRET_DART, turret("dart"))
    ms.write(TURRET_ICE, turret("ice"))
    ms.write(FREEZE_GEM, freeze_gem())
    ms.write(SHRINK_MUSHROOM, shrink_mushroom())
    ms.write(FLOAT_BUBBLE, float_bubble())
    ms.write(FLOAT_EFFECT, float_effect())
    ms.write(TOY_DUCK, toy_duck())
    ms.write(MOVING_PLATFORM, moving_platform())
    ms.write(SATELLITE_POST, satellite_post())
    ms.write(SPINNING_BAR, spinning_bar())
    ms.write(BOUNCY_BALL, bouncy_ball())
    ms.write(FLOATING_BALL, floating_ball())
    ms.write(BUMPER, bumper())


def place(template, root, pos, oid=None, **overrides):
    """A template entry that puts the template's root object `root` at `pos`."""
    o = {root: {"position": list(pos)}}
    for path, value in overrides.items():
        o.setdefault(path.replace("__", "/"), {}).update(value)
    entry = {"template": template}
    if oid:
        entry["id"] = oid
    entry["overrides"] = o
    return entry


# ---------- the test arenas ----------
def side_walls(spans, width=14, height=1.0):
    """Rails along both sides over each (z0, z1) span."""
    x = width / 2 + 0.25
    return [((sx * x, height / 2, (z0 + z1) / 2), (0.5, height, z1 - z0)) for z0, z1 in spans for sx in (-1, 1)]


def shooter_arena():
    """Three turrets and a shooter monster across a 14 x 38 m field. The ball turret in the middle
    rakes both axes with rubber balls that roll out to about 7.5 m; the ice turret on the right of
    the start shoots cubes that slide out to about 6.5 m and trap what they touch; the dart turret on
    the left covers the left wall and the lane in front of the goal with flat darts; the shooter
    monster right of the goal lobs goo at the ball. Coins mark a safe line up the left of the middle;
    each star sits in a lane."""
    L, W = 38, 14
    layout = {
        "length": L,
        "ground": [((0, -0.5, 0), (W, 1, L)), ms.apron(L, W)],
        "walls": ms.rails(L, W),
        "coins": [(-2.5, 0.6, -12), (-2.8, 0.6, -8.5), (-3, 0.6, -4), (-2.5, 0.6, 3), (-1, 0.6, 6),
                  (1.5, 0.6, 10.5), (0.5, 0.6, 13.5)],
        "stars": [(0, 0.8, -5), (5.8, 0.8, 0), (-1.5, 0.8, 8)],
        "tutorial": "Dodge the shots: cross each lane between two volleys",
    }
    props = [
        place(TURRET_BALL, "TurretBall", (0, 0, 0), "turretBall"),
        place(TURRET_DART, "TurretDart", (-4.5, 0, 8), "turretDart"),
        place(TURRET_ICE, "TurretIce", (5, 0, -7), "turretIce"),
        # A shooter monster on the right of the goal: it lobs its goo at the ball from home and runs
        # at it only when it comes within 3 m.
        {"template": SHOOTER_MONSTER, "id": "shooter",
         "overrides": {"Shooter": {"position": [4.6, 0, 12.5], "rotation": [0, 225, 0]}}},
    ]
    ms.level(0, 0, layout, scene="ShooterArena", props=props)


def prop_arena():
    """A 14 x 46 m run through the moving props: bumpers, and a distractible monster with the effect
    pick-ups and its toy duck by the start; a spinning bar (pass it at a side, or time the run
    through) and two satellite posts (pass between them); a 6.4 m river that the raft crosses (or a
    long flick past the star above it); a floating ball and two bouncy balls before the goal. A kerb
    along the near bank leaves one way into the water: the raft's berth."""
    L, W = 46, 14
    half = L / 2
    gap = (7.0, 13.4)
    near_len = gap[0] + half
    far_len = half - gap[1]
    berth = PLATFORM[0] / 2 + 0.1
    kerb = (gap[0] - 0.2, 0.35)  # z and height of the kerb on the near bank
    kerb_len = W / 2 - berth
    layout = {
        "length": L,
        "ground": [((0, -0.5, (gap[0] - half) / 2), (W, 1, near_len)), ((0, -0.5, (gap[1] + half) / 2), (W, 1, far_len)),
                   ms.apron(L, W)],
        "walls": side_walls([(-half - 10, gap[0]), (gap[1], half)]) + [((0, 0.5, -half - 10 - 0.25), (W + 1, 1, 0.5))] +
                 [((sx * (berth + kerb_len / 2), kerb[1] / 2, kerb[0]), (kerb_len, kerb[1], 0.4)) for sx in (-1, 1)],
        "coins": [(0, 0.6, -16.5), (0.2, 0.6, -12), (5, 0.6, -6), (5, 0.6, -2), (1.5, 0.6, 1.2), (0, 0.6, 5.5),
                  (0, 0.6, 15.5)],
        "stars": [(0, 0.8, -1.6), (6, 0.8, 4.5), (0, 2.4, 10.2)],
        "tutorial": "Wait for the raft, roll in and ride it across",
    }
    p_len = PLATFORM[1]
    props = [
        node("River", [{"type": "MeshRenderer", "mesh": "box", "color": "#3FA9E0", "castShadows": False}],
             position=[0, -0.95, (gap[0] + gap[1]) / 2], scale=[W, 0.5, gap[1] - gap[0]], children=[
                 # Foam along both banks.
                 look("FoamNear", "box", "#DFF6FF", (0, 0.52, -0.5 + 0.35 / (gap[1] - gap[0])),
                      scale=(1, 0.04, 0.7 / (gap[1] - gap[0])), castShadows=False),
                 look("FoamFar", "box", "#DFF6FF", (0, 0.52, 0.5 - 0.35 / (gap[1] - gap[0])),
                      scale=(1, 0.04, 0.7 / (gap[1] - gap[0])), castShadows=False)]),
        # The banks' earthen faces above the water.
        node("BankNear", [{"type": "MeshRenderer", "mesh": "box", "color": WOOD_DARK, "castShadows": False}],
             position=[0, -0.5, gap[0] + 0.01], scale=[W, 1, 0.04]),
        node("BankFar", [{"type": "MeshRenderer", "mesh": "box", "color": WOOD_DARK, "castShadows": False}],
             position=[0, -0.5, gap[1] - 0.01], scale=[W, 1, 0.04]),
        place(BUMPER, "Bumper", (-1.2, 0, -11), "bumper0"),
        place(BUMPER, "Bumper", (2.6, 0, -10.5), "bumper1"),
        # A distractible monster keeps the left of the start; the pick-ups lie between it and the
        # ball, to knock into it, and its toy beside it.
        {"template": DISTRACTIBLE_MONSTER, "id": "distractible",
         "overrides": {"Distractible": {"position": [-4, 0, -8], "rotation": [0, 180, 0]}}},
        place(FREEZE_GEM, "FreezeGem", (-1.8, 0.36, -15), "freezeGem"),
        place(SHRINK_MUSHROOM, "ShrinkMushroom", (-3.2, 0.44, -15.6), "shrinkMushroom"),
        place(FLOAT_BUBBLE, "FloatBubble", (-4.6, 0.6, -15), "floatBubble"),
        {"template": TOY_DUCK, "id": "toyDuck", "overrides": {"ToyDuck": {"position": [-6, 0.36, -12.5],
                                                                          "rotation": [0, 160, 0]}}},
        place(FLOATING_BALL, "FloatingBall", (-5.5, 1.0, -2.5), "floatingBallStart"),
        place(SPINNING_BAR, "SpinningBar", (0, 0, -4), "spinningBar"),
        place(SATELLITE_POST, "SatellitePost", (-4.4, 0, 4), "satelliteLeft"),
        place(SATELLITE_POST, "SatellitePost", (4.4, 0, 4), "satelliteRight"),
        {"template": MOVING_PLATFORM, "id": "raft", "overrides": {
            # It starts at the far bank and comes over to fetch the ball.
            "MovingPlatform": {"position": [0, 0, gap[1] - p_len / 2]},
            "PlatformStopNear": {"position": [0, 0, gap[0] + p_len / 2]},
            "PlatformStopFar": {"position": [0, 0, gap[1] - p_len / 2]}}},
        place(FLOATING_BALL, "FloatingBall", (2.5, 1.0, 16), "floatingBall"),
        place(BOUNCY_BALL, "BouncyBall", (-3.5, 0.55, 17), "bouncyLeft"),
        place(BOUNCY_BALL, "BouncyBall", (3.8, 0.55, 18.5), "bouncyRight"),
    ]
    ms.level(0, 0, layout, scene="PropArena", props=props)


def main():
    templates()
    shooter_arena()
    prop_arena()


if __name__ == "__main__":
    main()
