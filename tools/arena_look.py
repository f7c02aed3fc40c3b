"""The look of a level's arena, used by make_scenes.py's level builder (and so by every arena built with
it): what dresses the playable boxes without touching their colliders, the void below, and each
theme's decoration around the arena.

- Dressing (under Arena/Dressing): the playable ground boxes draw as soil, a turf plate gives them their
  grass top; a light rim runs along every edge the ball can fall from; stepped soil hangs below, so
  the arena reads as an island; rails get a light cap; bridges get planks, ramps a light running
  surface over darker sides.
- The void: a far-below plane in a deep, desaturated tone of the theme's sky that the fog turns pale
  toward the horizon, with a few clouds drifting under the arena.
- Decoration (under Decor): banks of the theme's own ground tone, lower than the arena and apart from
  it across the void, carrying props copied from the theme's templates (templates/decor/<theme>/).
  Nothing of it collides or belongs to the navigation mesh, and nothing stands where the ball can go
  or between the camera and the field (see keep_clear).

A theme's decoration is a table of prop builders (DECOR_THEMES): adding desert cacti, rocks and ruins
or snow pines and drifts is writing their builders and a palette, and listing them there.

Everything is built from the renderer's primitives: box (edges 1), sphere and icosahedron (diameter 1),
cylinder (2 high, 1 wide) and cone (1 high, base at -0.5), all along y.
"""
import colorsys
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# A bridge is a ground box this narrow or narrower across its run.
BRIDGE_WIDTH = 3.0
# Decoration keeps this far (metres, in x and z) from every playable box and rail.
CLEARANCE = 2.0


# ---------- colours ----------
def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c * 255))):02X}" for c in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return _hex(tuple(x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b))))


def tone(colour, saturation=1.0, value=1.0):
    """The colour with its saturation and value scaled."""
    h, s, v = colorsys.rgb_to_hsv(*_rgb(colour))
    return _hex(colorsys.hsv_to_rgb(h, min(1.0, s * saturation), min(1.0, v * value)))


def luma(colour):
    r, g, b = _rgb(colour)
    return 0.299 * r + 0.587 * g + 0.114 * b


def arena_tones(palette):
    """The arena's derived tones from the theme's five colours (ground, wall, accent, sky top, sky
    bottom): the void is a deeper, desaturated tone of the sky; the rim a light tint of the ground
    that reads as a glowing edge; soil and wood shades for the sides."""
    ground, wall, accent, sky_top, sky_bottom = palette
    return {
        "turf": ground,
        "turf_light": mix(ground, "#FFFFE0", 0.1),
        "rim": mix(ground, "#FFFFF0", 0.72),
        "soil": tone(mix(wall, "#7A4B2A", 0.45), 1.0, 0.95),
        "soil_deep": tone(mix(wall, "#5A3822", 0.6), 1.0, 0.8),
        "soil_deepest": tone(mix(wall, "#4A2E1C", 0.7), 1.0, 0.7),
        "cap": mix(wall, "#FFF3D6", 0.55),
        "plank": mix(wall, "#FFFFFF", 0.12),
        "plank_alt": tone(wall, 1.0, 0.9),
        "beam": tone(wall, 1.1, 0.62),
        "ramp_top": mix(wall, "#FFF1C8", 0.3),
        "ramp_stripe": tone(wall, 1.1, 0.78),
        "ramp_side": tone(wall, 1.05, 0.72),
        "void": tone(sky_top, 1.05, 0.45),
        # The haze far off: between the void and the pale sky, so the void stays deep out to the
        # horizon, where it meets the sky in a soft line.
        "fog": mix(tone(sky_top, 1.05, 0.45), sky_bottom, 0.28),
        "cloud": "#FFFFFF",
    }


# ---------- scene building blocks ----------
def node(name, components, children=None, **kw):
    o = {"name": name}
    o.update(kw)
    o["components"] = components
    if children:
        o["children"] = children
    return o


def look(name, mesh, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=(0, 0, 0), children=None, components=(),
         **flags):
    """An object that only draws: a primitive placed in its parent's space."""
    r = {"type": "MeshRenderer", "mesh": mesh, "color": color}
    r.update(flags)
    o = {"name": name}
    if any(pos):
        o["position"] = [round(v, 4) for v in pos]
    if any(rot):
        o["rotation"] = [round(v, 3) for v in rot]
    if tuple(scale) != (1, 1, 1):
        o["scale"] = [round(v, 4) for v in scale]
    o["components"] = [r] + list(components)
    if children:
        o["children"] = children
    return o


def group(name, children, pos=(0, 0, 0), components=(), **kw):
    o = {"name": name}
    if any(pos):
        o["position"] = [round(v, 4) for v in pos]
    o.update(kw)
    o["components"] = list(components)
    if children:
        o["children"] = children
    return o


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------- dressing of the playable boxes ----------
def _footprint(pos, size):
    return (pos[0] - size[0] / 2, pos[0] + size[0] / 2, pos[2] - size[2] / 2, pos[2] + size[2] / 2)


def _subtract(span, cuts):
    """The parts of the interval span left after removing the intervals in cuts."""
    parts = [span]
    for c0, c1 in cuts:
        out = []
        for a, b in parts:
            if c1 <= a or c0 >= b:
                out.append((a, b))
                continue
            if c0 > a:
                out.append((a, c0))
            if c1 < b:
                out.append((c1, b))
        parts = out
    return [(a, b) for a, b in parts if b - a > 0.05]


def open_edges(grounds, walls):
    """The top edges of the ground boxes where the ball can roll off: each as (axis, fixed, a, b, top,
    outward) with axis "x" for an edge running along x at z = fixed (outward ±1 along z), "z" for one
    running along z at x = fixed. Edges against another ground box's top at the same height or against a
    wall are closed."""
    boxes = [(_footprint(p, s), p[1] + s[1] / 2) for p, s in grounds]
    wall_boxes = [_footprint(p, s) for p, s in walls]
    edges = []
    eps = 0.3
    for (x0, x1, z0, z1), top in boxes:
        for axis, fixed, outward, span in (("x", z1, 1, (x0, x1)), ("x", z0, -1, (x0, x1)),
                                           ("z", x1, 1, (z0, z1)), ("z", x0, -1, (z0, z1))):
            cuts = []
            probe = fixed + outward * eps  # just beyond the edge
            for (bx0, bx1, bz0, bz1), btop in boxes:
                if abs(btop - top) > 0.05:
                    continue
                if axis == "x" and bz0 - 1e-3 <= probe <= bz1 + 1e-3:
                    cuts.append((bx0, bx1))
                if axis == "z" and bx0 - 1e-3 <= probe <= bx1 + 1e-3:
                    cuts.append((bz0, bz1))
            for bx0, bx1, bz0, bz1 in wall_boxes:
                if axis == "x" and bz0 - 1e-3 <= probe <= bz1 + 1e-3:
                    cuts.append((bx0, bx1))
                if axis == "z" and bx0 - 1e-3 <= probe <= bx1 + 1e-3:
                    cuts.append((bz0, bz1))
            for a, b in _subtract(span, cuts):
                edges.append((axis, fixed, a, b, top, outward))
    return edges


# Metres of lawn per mown band.
MOW_BAND = 3.0


def _bands(z0, z1, pitch):
    """The mown bands over z0..z1 on a grid of `pitch` from z = 0: (start, end, light)."""
    out = []
    k = math.floor(z0 / pitch)
    while k * pitch < z1:
        a, b = max(z0, k * pitch), min(z1, (k + 1) * pitch)
        if b - a > 1e-3:
            out.append((round(a, 4), round(b, 4), k % 2 == 0))
        k += 1
    return out


def dressing(palette, grounds, walls, ramps, depth=3.2):
    """The look of the playable boxes, as objects without colliders. grounds and walls are (pos, size)
    of axis-aligned boxes, ramps (pos, size, rotation)."""
    t = arena_tones(palette)
    out = []
    flat = {"castShadows": False, "receiveShadows": False, "lit": False}
    for i, (pos, size) in enumerate(grounds):
        x0, x1, z0, z1 = _footprint(pos, size)
        top = pos[1] + size[1] / 2
        bottom = pos[1] - size[1] / 2
        w, d = size[0], size[2]
        bridge = min(w, d) <= BRIDGE_WIDTH
        if bridge:
            out.extend(_bridge(f"Bridge{i}", pos, size, t))
            continue
        # The grass plate, a little proud of the collider's top and over its sides, mown in bands across
        # the run (the bands line up from box to box, so a field and its apron read as one lawn).
        bands = _bands(z0 - 0.04, z1 + 0.04, MOW_BAND)
        for k, (b0, b1, light) in enumerate(bands):
            out.append(look(f"Turf{i}_{k}", "box", t["turf_light"] if light else t["turf"],
                            (pos[0], top - 0.065, (b0 + b1) / 2), (w + 0.08, 0.14, b1 - b0)))
        # Stepped soil below: the arena floats.
        steps = ((0.5, "soil_deep", 1.2), (1.6, "soil_deepest", max(depth - 1.2 - size[1], 0.6)))
        y = bottom
        for k, (inset, colour, height) in enumerate(steps):
            sw, sd = w - 2 * inset, d - 2 * inset
            if sw <= 0.5 or sd <= 0.5:
                break
            out.append(look(f"Soil{i}_{k}", "box", t[colour], (pos[0], y - height / 2, pos[2]), (sw, height, sd),
                            castShadows=False))
            y -= height
    for k, (axis, fixed, a, b, top, outward) in enumerate(open_edges(grounds, walls)):
        length = b - a
        width = 0.24
        centre_across = fixed - outward * (width / 2 - 0.05)
        if axis == "x":
            p, s = ((a + b) / 2, top + 0.012, centre_across), (length + 0.1, 0.06, width)
        else:
            p, s = (centre_across, top + 0.012, (a + b) / 2), (width, 0.06, length + 0.1)
        out.append(look(f"Rim{k}", "box", t["rim"], p, s, **flat))
    for i, (pos, size) in enumerate(walls):
        top = pos[1] + size[1] / 2
        out.append(look(f"Cap{i}", "box", t["cap"], (pos[0], top + 0.03, pos[2]),
                        (size[0] + 0.06, 0.08, size[2] + 0.06), **flat))
    for i, (pos, size, rot) in enumerate(ramps):
        out.append(_ramp(f"RampLook{i}", pos, size, rot, t))
    return out


def _bridge(name, pos, size, t):
    """Planks across the run of a narrow ground box, on two dark beams along its sides."""
    x0, x1, z0, z1 = _footprint(pos, size)
    top = pos[1] + size[1] / 2
    along_z = (z1 - z0) >= (x1 - x0)
    run = (z1 - z0) if along_z else (x1 - x0)
    across = (x1 - x0) if along_z else (z1 - z0)
    pitch = 0.5
    count = max(1, int(run / pitch))
    pitch = run / count
    parts = []
    for k in range(count):
        c = (z0 if along_z else x0) + pitch * (k + 0.5)
        colour = t["plank"] if k % 2 == 0 else t["plank_alt"]
        length = across + (0.16 if k % 3 == 1 else 0.06)
        if along_z:
            p, s = (pos[0], top - 0.03, c), (length, 0.08, pitch - 0.07)
        else:
            p, s = (c, top - 0.03, pos[2]), (pitch - 0.07, 0.08, length)
        parts.append(look(f"Plank{k}", "box", colour, p, s))
    # Stringers along the sides, just below the deck; the box itself (drawn dark) shows in the gaps.
    for side in (-1, 1):
        if along_z:
            p, s = (pos[0] + side * (across / 2 + 0.04), top - 0.22, pos[2]), (0.12, 0.4, run + 0.1)
        else:
            p, s = (pos[0], top - 0.22, pos[2] + side * (across / 2 + 0.04)), (run + 0.1, 0.4, 0.12)
        parts.append(look(f"Beam{side + 1}", "box", t["beam"], p, s))
    return [group(name, parts)]


def _ramp(name, pos, size, rot, t):
    """A light wooden running surface with darker cleats across it, on the ramp's darker body (the
    ramp's own box): children in the ramp's own space, so they tilt with it."""
    sx, sy, sz = size
    lift = 0.02 / sy  # two centimetres proud of the ramp's top, in the ramp's units
    children = [look("Top", "box", t["ramp_top"], (0, 0.5 + lift, 0), (0.94, 2 * lift, 1.0))]
    for k in range(5):
        z = -0.4 + 0.2 * k
        children.append(look(f"Cleat{k}", "box", t["ramp_stripe"], (0, 0.5 + 2.2 * lift, z), (0.94, 2 * lift, 0.05),
                             castShadows=False))
    return {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(size), "components": [],
            "children": children}


# ---------- the void ----------
def void(palette, length, seed):
    """The far-below backdrop and clouds drifting under the arena."""
    t = arena_tones(palette)
    rng = random.Random(seed)
    half = length / 2
    objects = [look("Void", "plane", t["void"], (0, -6.5, half), (60, 1, 60), castShadows=False,
                    receiveShadows=False, lit=False)]
    clouds = []
    for k in range(7):
        side = -1 if k % 2 == 0 else 1
        x = side * rng.uniform(9, 22)
        z = rng.uniform(-half, half + 25)
        y = rng.uniform(-5.6, -4.6)
        s = rng.uniform(2.2, 3.6)
        puffs = [look("Puff0", "sphere", t["cloud"], (0, 0, 0), (s, s * 0.55, s * 0.8), castShadows=False,
                      receiveShadows=False),
                 look("Puff1", "sphere", t["cloud"], (s * 0.45, -0.15 * s, 0.1), (s * 0.7, s * 0.4, s * 0.6),
                      castShadows=False, receiveShadows=False),
                 look("Puff2", "sphere", t["cloud"], (-s * 0.42, -0.18 * s, -0.1), (s * 0.6, s * 0.36, s * 0.55),
                      castShadows=False, receiveShadows=False)]
        clouds.append(group(f"Cloud{k}", puffs, (x, y, z), components=[
            {"type": "motionFloatObject", "speed": round(rng.uniform(0.15, 0.25), 3), "swing": 0,
             "horizontal": 0.004, "angleShift": round(rng.uniform(0, 6), 2)}]))
    objects.append(group("Clouds", clouds))
    return objects


# ---------- decoration: templates ----------
def _sway(speed=1.2, swing=0.035):
    """Sways its object about its own forward axis by a degree or two (at 60 frames a second)."""
    return {"type": "motionFloatObject", "speed": speed, "swing": swing}


def meadow_tree(p):
    return group("Tree", [group("sway", [
        look("Trunk", "cylinder", p["trunk"], (0, 0.8, 0), (0.42, 0.8, 0.42)),
        look("Crown", "icosahedron", p["leaf"], (0, 2.3, 0), (2.4, 2.2, 2.4)),
        look("CrownTop", "icosahedron", p["leaf_light"], (0.35, 3.1, -0.2), (1.5, 1.4, 1.5)),
        look("CrownSide", "icosahedron", p["leaf_dark"], (-0.75, 2.0, 0.3), (1.3, 1.2, 1.3)),
    ], components=[_sway()])])


def meadow_pine(p):
    return group("Pine", [group("sway", [
        look("Trunk", "cylinder", p["trunk"], (0, 0.5, 0), (0.36, 0.5, 0.36)),
        look("Low", "cone", p["pine"], (0, 1.6, 0), (2.4, 1.9, 2.4)),
        look("Mid", "cone", p["pine_light"], (0, 2.6, 0), (1.85, 1.6, 1.85)),
        look("High", "cone", p["pine"], (0, 3.45, 0), (1.2, 1.3, 1.2)),
    ], components=[_sway(1.0, 0.03)])])


def meadow_bush(p):
    return group("Bush", [group("breathe", [
        look("Big", "icosahedron", p["leaf"], (0, 0.45, 0), (1.3, 1.0, 1.2)),
        look("Left", "icosahedron", p["leaf_light"], (-0.6, 0.32, 0.1), (0.9, 0.7, 0.85)),
        look("Right", "icosahedron", p["leaf_dark"], (0.62, 0.3, -0.05), (0.85, 0.65, 0.8)),
    ], components=[{"type": "motionStretch", "speed": 1.6, "magnitude": 0.25}])])


def meadow_flowers(p):
    heads = []
    rng = random.Random(7)
    for k in range(6):
        a = k * 2.4
        r = 0.25 + 0.18 * (k % 3)
        colour = p["flowers"][k % len(p["flowers"])]
        x, z = r * math.cos(a), r * math.sin(a)
        h = rng.uniform(0.22, 0.36)
        heads.append(look(f"Stem{k}", "cylinder", p["leaf_dark"], (x, h / 2, z), (0.05, h / 2, 0.05),
                          castShadows=False))
        heads.append(look(f"Head{k}", "icosahedron", colour, (x, h + 0.06, z), (0.24, 0.18, 0.24),
                          castShadows=False))
    heads.append(look("Tuft", "icosahedron", p["leaf_light"], (0, 0.08, 0), (0.9, 0.2, 0.9), castShadows=False))
    return group("Flowers", [group("bob", heads, components=[
        {"type": "motionOscillate", "speed": 2.2, "magnitude": 0.35}])])


def meadow_fence(p):
    """A 3 m run of fence: two posts and two rails, along x."""
    parts = []
    for side in (-1, 1):
        parts.append(look(f"Post{side + 1}", "box", p["fence_post"], (side * 1.4, 0.55, 0), (0.22, 1.1, 0.22)))
    for k, y in enumerate((0.45, 0.85)):
        parts.append(look(f"Rail{k}", "box", p["fence"], (0, y, 0), (3.1, 0.14, 0.1)))
    return group("Fence", parts)


def meadow_rock(p):
    return group("Rock", [
        look("Stone", "icosahedron", p["rock"], (0, 0.3, 0), (1.1, 0.7, 0.9)),
        look("Pebble", "icosahedron", p["rock_dark"], (0.65, 0.15, 0.2), (0.45, 0.3, 0.4)),
    ])


MEADOW = {
    "bank": "#5FA856",
    "trunk": "#8B5E3C",
    "leaf": "#4FA64A", "leaf_light": "#74C45A", "leaf_dark": "#3C8A44",
    "pine": "#2F7D4A", "pine_light": "#3F9556",
    "flowers": ("#FF7AA8", "#FFD23F", "#FFFFFF", "#B084F5"),
    "fence": "#E3C08A", "fence_post": "#B98552",
    "rock": "#B7B1A5", "rock_dark": "#989286",
}

# ---------- snow props ----------
def snow_pine(p):
    """A fir in three tiers, each dusted with a cap of snow."""
    return group("Pine", [group("sway", [
        look("Trunk", "cylinder", p["trunk"], (0, 0.5, 0), (0.36, 0.5, 0.36)),
        look("Low", "cone", p["pine"], (0, 1.6, 0), (2.4, 1.9, 2.4)),
        look("LowSnow", "cone", p["snow"], (0, 2.05, 0), (1.7, 1.0, 1.7)),
        look("Mid", "cone", p["pine_light"], (0, 2.6, 0), (1.85, 1.6, 1.85)),
        look("MidSnow", "cone", p["snow"], (0, 3.0, 0), (1.25, 0.85, 1.25)),
        look("High", "cone", p["snow"], (0, 3.55, 0), (1.0, 1.1, 1.0)),
    ], components=[_sway(1.0, 0.025)])])


def snow_fir(p):
    """A taller, slimmer fir, heavy with snow at the top."""
    return group("Tree", [group("sway", [
        look("Trunk", "cylinder", p["trunk"], (0, 0.55, 0), (0.32, 0.55, 0.32)),
        look("Low", "cone", p["pine_dark"], (0, 1.7, 0), (1.9, 2.2, 1.9)),
        look("Mid", "cone", p["pine"], (0, 3.0, 0), (1.45, 1.9, 1.45)),
        look("Top", "cone", p["snow"], (0, 4.1, 0), (0.95, 1.4, 0.95)),
    ], components=[_sway(0.9, 0.02)])])


def snow_drift(p):
    """Soft mounds of snow."""
    return group("Drift", [
        look("Big", "sphere", p["snow"], (0, 0.05, 0), (2.2, 0.9, 1.6), castShadows=False),
        look("Small", "sphere", p["snow_shade"], (0.9, 0.0, 0.45), (1.2, 0.6, 1.0), castShadows=False),
    ])


def snow_crystals(p):
    """A cluster of ice crystals that glints."""
    return group("Crystal", [group("glint", [
        look("Tall", "cone", p["ice"], (0, 0.75, 0), (0.5, 1.5, 0.5), (0, 0, 6)),
        look("Left", "cone", p["ice_deep"], (-0.35, 0.45, 0.1), (0.36, 0.9, 0.36), (0, 0, 24)),
        look("Right", "cone", p["ice_light"], (0.32, 0.4, -0.1), (0.32, 0.8, 0.32), (0, 0, -20)),
        look("Foot", "sphere", p["snow"], (0, 0.0, 0), (1.2, 0.35, 1.0), castShadows=False),
    ], components=[{"type": "motionStretch", "speed": 1.2, "magnitude": 0.12}])])


def snowman(p):
    """Three snowballs, coal eyes, a carrot nose and the theme's berry-red scarf."""
    return group("Snowman", [group("bob", [
        look("Base", "sphere", p["snow"], (0, 0.5, 0), (1.1, 1.0, 1.1)),
        look("Middle", "sphere", p["snow"], (0, 1.25, 0), (0.8, 0.75, 0.8)),
        look("Head", "sphere", p["snow"], (0, 1.85, 0), (0.58, 0.56, 0.58)),
        look("Scarf", "cylinder", p["berry"], (0, 1.58, 0), (0.56, 0.07, 0.56)),
        look("Nose", "cone", p["carrot"], (0, 1.86, -0.36), (0.1, 0.26, 0.1), (-90, 0, 0)),
        look("EyeLeft", "sphere", p["coal"], (-0.12, 1.95, -0.26), (0.08, 0.08, 0.08), lit=False),
        look("EyeRight", "sphere", p["coal"], (0.12, 1.95, -0.26), (0.08, 0.08, 0.08), lit=False),
        look("Hat", "cylinder", p["coal"], (0, 2.22, 0), (0.36, 0.16, 0.36)),
    ], components=[_sway(0.7, 0.02)])])


def snow_rock(p):
    return group("Rock", [
        look("Stone", "icosahedron", p["rock"], (0, 0.3, 0), (1.1, 0.7, 0.9)),
        look("Cap", "icosahedron", p["snow"], (0, 0.55, 0), (0.9, 0.3, 0.75), castShadows=False),
    ])


def snow_fence(p):
    """A 3 m run of rustic fence with snow along its top rail."""
    parts = []
    for side in (-1, 1):
        parts.append(look(f"Post{side + 1}", "box", p["fence_post"], (side * 1.4, 0.55, 0), (0.22, 1.1, 0.22)))
    parts.append(look("Rail", "box", p["fence"], (0, 0.7, 0), (3.1, 0.14, 0.1)))
    parts.append(look("Snow", "box", p["snow"], (0, 0.8, 0), (3.1, 0.08, 0.16), castShadows=False))
    return group("Fence", parts)


SNOW = {
    "bank": "#E2ECF5",
    "trunk": "#7A5238",
    "pine": "#2F6E5A", "pine_light": "#3E8A6E", "pine_dark": "#245847",
    "snow": "#FFFFFF", "snow_shade": "#DDE9F3",
    "ice": "#A9E4F7", "ice_light": "#DDF6FF", "ice_deep": "#6FC3E6",
    "berry": "#D7263D", "carrot": "#FF8A3D", "coal": "#2B2D42",
    "rock": "#8A97A6",
    "fence": "#A9825E", "fence_post": "#86603F",
}

# ---------- the desert's props ----------
def desert_cactus(p):
    """A saguaro: a ribbed column with two raised arms and a pink bloom on top."""
    parts = [
        look("Trunk", "cylinder", p["cactus"], (0, 1.1, 0), (0.55, 1.1, 0.55)),
        look("Crown", "sphere", p["cactus"], (0, 2.2, 0), (0.55, 0.5, 0.55)),
        look("Rib", "cylinder", p["cactus_dark"], (0, 1.1, 0), (0.6, 1.0, 0.3)),
        look("Bloom", "icosahedron", p["bloom"], (0.05, 2.48, 0), (0.22, 0.16, 0.22), castShadows=False),
    ]
    for side, h, reach in ((-1, 1.0, 0.55), (1, 1.35, 0.5)):
        x = side * (0.28 + reach / 2)
        parts.append(look(f"Elbow{side + 1}", "cylinder", p["cactus"], (x, h, 0), (0.32, reach / 2, 0.32),
                          rot=(0, 0, 90)))
        parts.append(look(f"Arm{side + 1}", "cylinder", p["cactus"], (side * (0.28 + reach), h + 0.38, 0),
                          (0.32, 0.42, 0.32)))
        parts.append(look(f"ArmTip{side + 1}", "sphere", p["cactus"], (side * (0.28 + reach), h + 0.8, 0),
                          (0.32, 0.3, 0.32)))
    return group("Cactus", [group("sway", parts, components=[_sway(0.8, 0.012)])])


def desert_palm(p):
    """A leaning date palm: a trunk of stacked rings and a crown of drooping fronds."""
    rings = []
    for k in range(6):
        rings.append(look(f"Ring{k}", "cylinder", p["trunk"] if k % 2 == 0 else p["trunk_dark"],
                          (0.09 * k, 0.3 + 0.55 * k, 0), (0.42 - 0.02 * k, 0.3, 0.42 - 0.02 * k), rot=(0, 0, -4 * k / 2)))
    top = (0.5, 3.45, 0)
    fronds = []
    for k in range(6):
        a = k * 60 + 15
        dx, dz = math.sin(math.radians(a)), math.cos(math.radians(a))
        fronds.append(look(f"Frond{k}", "box", p["frond"] if k % 2 == 0 else p["frond_dark"],
                           (top[0] + dx * 0.9, top[1] - 0.2, top[2] + dz * 0.9), (0.5, 0.08, 1.9),
                           rot=(22, a, 0), castShadows=True))
    fronds.append(look("Dates", "icosahedron", p["dates"], (top[0], top[1] - 0.25, top[2]), (0.5, 0.4, 0.5)))
    return group("Palm", [group("sway", rings + fronds, components=[_sway(0.9, 0.03)])])


def desert_column(p):
    """A broken column of the old ruins: a drum on a plinth, its top snapped off at a slant."""
    return group("Column", [
        look("Plinth", "box", p["stone_dark"], (0, 0.2, 0), (1.3, 0.4, 1.3)),
        look("Shaft", "cylinder", p["stone"], (0, 1.4, 0), (0.8, 1.0, 0.8)),
        look("Break", "box", p["stone"], (0.05, 2.45, 0), (0.78, 0.3, 0.78), rot=(0, 30, 14)),
        look("Drum", "cylinder", p["stone_dark"], (1.1, 0.25, 0.4), (0.75, 0.25, 0.75), rot=(0, 0, 90)),
    ])


def desert_rock(p):
    """A terracotta boulder with a smaller one leaning on it."""
    return group("Rock", [
        look("Stone", "icosahedron", p["rock"], (0, 0.45, 0), (1.4, 1.0, 1.2)),
        look("Top", "icosahedron", p["rock_light"], (0.15, 0.85, -0.1), (0.8, 0.45, 0.7)),
        look("Pebble", "icosahedron", p["rock_dark"], (0.8, 0.2, 0.3), (0.55, 0.4, 0.5)),
    ])


def desert_shrub(p):
    """A dry tumble of a bush, breathing a little in the hot wind."""
    return group("Shrub", [group("breathe", [
        look("Big", "icosahedron", p["shrub"], (0, 0.3, 0), (0.9, 0.6, 0.85)),
        look("Side", "icosahedron", p["shrub_dark"], (0.45, 0.22, 0.1), (0.6, 0.45, 0.55)),
    ], components=[{"type": "motionStretch", "speed": 1.2, "magnitude": 0.18}])])


def desert_fence(p):
    """A 3 m stretch of ruined wall: sandstone blocks in two courses, the upper one broken off."""
    parts = []
    for k in range(3):
        parts.append(look(f"Low{k}", "box", p["stone"] if k % 2 == 0 else p["stone_dark"], (-1.0 + k, 0.3, 0),
                          (0.96, 0.6, 0.7)))
    parts.append(look("High0", "box", p["stone_dark"], (-0.5, 0.85, 0), (0.96, 0.5, 0.66)))
    parts.append(look("Fallen", "box", p["stone"], (1.3, 0.2, 0.8), (0.9, 0.4, 0.6), rot=(0, 25, 0)))
    return group("Fence", parts)


DESERT = {
    "bank": "#E2B878",
    "cactus": "#5E9E57", "cactus_dark": "#4C8648", "bloom": "#FF6F91",
    "trunk": "#B8865A", "trunk_dark": "#9C6F47", "frond": "#4FA04A", "frond_dark": "#3E8A44", "dates": "#C9673F",
    "stone": "#EBD3A0", "stone_dark": "#CFAE78",
    "rock": "#D2865A", "rock_light": "#E29B6E", "rock_dark": "#B56B45",
    "shrub": "#A3A65A", "shrub_dark": "#8A8F4A",
}

# Per theme: the bank's grass tone, the prop builders by template name, and what each bank carries.
DECOR_THEMES = {
    "meadow": {
        "palette": MEADOW,
        "props": {"Tree": meadow_tree, "Pine": meadow_pine, "Bush": meadow_bush, "Flowers": meadow_flowers,
                  "Fence": meadow_fence, "Rock": meadow_rock},
        "tall": ("Tree", "Pine"),
        "low": ("Bush", "Flowers", "Flowers", "Rock"),
    },
    "snow": {
        "palette": SNOW,
        "props": {"Pine": snow_pine, "Tree": snow_fir, "Drift": snow_drift, "Crystal": snow_crystals,
                  "Snowman": snowman, "Rock": snow_rock, "Fence": snow_fence},
        "tall": ("Pine", "Tree"),
        "low": ("Drift", "Crystal", "Snowman", "Drift", "Rock"),
    },
    # Sand banks with saguaros, palms and broken columns; boulders, dry shrubs and ruined walls (the
    # islets' "Fence") nearer the edge.
    "desert": {
        "palette": DESERT,
        "props": {"Cactus": desert_cactus, "Palm": desert_palm, "Column": desert_column, "Rock": desert_rock,
                  "Shrub": desert_shrub, "Fence": desert_fence},
        "tall": ("Cactus", "Palm", "Cactus", "Column"),
        "low": ("Rock", "Shrub", "Rock", "Shrub"),
    },
}


def template_path(theme, prop):
    return f"templates/decor/{theme}/{prop}.json"


def write_templates(theme):
    d = DECOR_THEMES[theme]
    for prop, build in d["props"].items():
        write(template_path(theme, prop), build(d["palette"]))


# ---------- decoration: placement ----------
def keep_clear(grounds, walls):
    """The boxes (x0, x1, z0, z1) that decoration stays out of: every playable box and rail, grown by
    CLEARANCE. The camera looks from above the apron down the field, so nothing outside these in x can
    stand between it and the field."""
    out = []
    for p, s in list(grounds) + list(walls):
        x0, x1, z0, z1 = _footprint(p, s)
        out.append((x0 - CLEARANCE, x1 + CLEARANCE, z0 - CLEARANCE, z1 + CLEARANCE))
    return out


def _clear(x, z, radius, zones):
    return all(not (z0 - radius < z < z1 + radius and x0 - radius < x < x1 + radius) for x0, x1, z0, z1 in zones)


def _place(theme, prop, pos, rot_y=0.0, scale=1.0, phase=None):
    o = {prop: {"position": [round(v, 3) for v in pos]}}
    if rot_y:
        o[prop]["rotation"] = [0, round(rot_y, 1), 0]
    if scale != 1.0:
        o[prop]["scale"] = [round(scale, 3)] * 3
    if phase is not None and prop in ("Tree", "Pine"):
        o[f"{prop}/sway"] = {"components": {"motionFloatObject": {"angleShift": round(phase, 2)}}}
    return {"template": template_path(theme, prop), "overrides": o}


def _bank(name, x0, x1, z0, z1, top, colour, soil):
    w, d = x1 - x0, z1 - z0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    return group(name, [
        look("Grass", "box", colour, (cx, top - 0.2, cz), (w, 0.4, d)),
        look("Soil", "box", soil, (cx, top - 1.2, cz), (w - 0.3, 1.6, d - 0.3), castShadows=False),
        look("Under", "box", tone(soil, 1.0, 0.8), (cx, top - 2.6, cz), (w - 2.0, 1.2, d - 2.0), castShadows=False),
    ])


def decor(theme, palette, grounds, walls, length, width, seed):
    """The banks round the arena and the props on them, as the scene's Decor object."""
    d = DECOR_THEMES[theme]
    p = d["palette"]
    t = arena_tones(palette)
    rng = random.Random(seed)
    half = length / 2
    zones = keep_clear(grounds, walls)
    far = max(_footprint(pg, sg)[3] for pg, sg in grounds)  # the arena's far end
    side = width / 2 + 0.5 + CLEARANCE + 1.0  # the side banks' inner edge
    banks = [
        _bank("LeftBank", -side - 9, -side, half - length * 0.55, far + 3.0, -1.4, p["bank"], t["soil"]),
        _bank("RightBank", side, side + 9, half - length * 0.6, far + 3.0, -1.4, p["bank"], t["soil"]),
    ]
    props = []
    tall = d["tall"]

    def put(prop, x, y, z, radius, scale=1.0):
        if not _clear(x, z, radius * scale, zones):
            return
        props.append(_place(theme, prop, (x, y, z), rng.uniform(0, 360), scale, rng.uniform(0, 6.28)))

    # Behind the goal: islets floating apart over the void, none straight behind the goal, so the void
    # shows dark round the goal's bright posts; each with a tree or two, low props and a stretch of fence.
    islets = ((-1, 7.5, 5.0, 7.0, 6.0, -1.6), (1, 8.0, 6.5, 6.5, 7.0, -2.2), (-1, 15.0, 11.0, 8.0, 6.0, -2.8),
              (1, 15.5, 13.0, 7.0, 7.5, -3.2), (-1, 4.0, 19.0, 6.0, 5.0, -4.0), (1, 6.0, 24.0, 9.0, 6.0, -4.2))
    for k, (s_, cx, dz, w, dd, top) in enumerate(islets):
        x, z = s_ * cx, far + dz
        banks.append(_bank(f"Islet{k}", x - w / 2, x + w / 2, z - dd / 2, z + dd / 2, top, p["bank"], t["soil"]))
        put(tall[k % len(tall)], x + rng.uniform(-1.0, 1.0), top, z + rng.uniform(0.5, 1.5), 1.5,
            rng.uniform(1.0, 1.3))
        if w >= 6.5:
            put(tall[(k + 1) % len(tall)], x + s_ * w * 0.3, top, z - dd * 0.15, 1.5, rng.uniform(0.85, 1.05))
        put(d["low"][k % len(d["low"])], x - s_ * w * 0.3, top, z - dd * 0.3, 0.8, rng.uniform(0.9, 1.2))
        put(d["low"][(k + 1) % len(d["low"])], x + rng.uniform(-1.0, 1.0), top, z - dd * 0.38, 0.8, 1.0)
        if k < 2:
            props.append(_place(theme, "Fence", (x, top, z - dd / 2 + 0.4)))
    # Along the sides: trees well out on the banks, low props nearer the edge.
    for s in (-1, 1):
        z0 = half - length * 0.5
        for k in range(5):
            z = z0 + (k + 0.5) * (far + 2.0 - z0) / 5 + rng.uniform(-1.0, 1.0)
            put(tall[(k + (s > 0)) % len(tall)], s * (side + rng.uniform(4.0, 7.0)), -1.4, z, 1.5,
                rng.uniform(0.9, 1.25))
            put(d["low"][(k * 2 + (s > 0)) % len(d["low"])], s * (side + rng.uniform(1.2, 2.4)), -1.4,
                z + rng.uniform(-1.5, 1.5), 0.8, rng.uniform(0.9, 1.2))
    return group("Decor", banks + [group("Props", props)])
