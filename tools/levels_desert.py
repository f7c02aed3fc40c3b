"""The desert's twenty levels and its four bonus levels, written by make_scenes.py (desert_levels()).

The desert comes after the meadow: its first level starts a little easier than the meadow's last and
the theme climbs past it. Its own twists, built from the usual pieces:

- sand: a ground piece whose collider brakes a rolling ball (rolling friction), drawn darker with
  wind ripples; a ball crossing it slows steadily, and one that lands on it stays;
- dunes: ramps up to a crest and down again;
- ruins: walls too tall to flick over (RUIN_H), or low broken ones (LOW_H) to flick across;
- canyons: narrow paths over the void that turn, so that a straight shot falls off.

Each level introduces one idea (its comment says which) and combines it with the ones before.
Coordinates as in make_scenes.level(): the ball starts at (0, 0.5, 3 - L/2), the goal stands at
(0, 0, L/2 - 2.5), ground tops at y = 0 unless raised.
"""
import json
import math
import os

import arena_look
import make_scenes as ms

THEME = 1  # the desert's row of make_scenes.THEMES
RUIN_H = 3.0  # m: taller than any flick rises
LOW_H = 0.8  # m: a broken wall to flick over
# m: the height of a ruin within about 12 m of the goal, which the camera sees over from the start (a
# taller one stands narrow, as a column, so the posts show on both sides of it)
NEAR_H = 2.0
# The sand's rolling friction (combined with the ball's 0 by averaging: 0.25 m, so a rolling ball
# loses about 3.5 m/s every second on it).
SAND_ROLL = 0.5
SAND, SAND_CREST = "#DFAE68", "#EBC585"  # the sand's top and the crests of its ripples
DUNE, DUNE_LINE, DUNE_SIDE = "#EDCB8A", "#E0B877", "#C99A5A"  # a dune's slope, its wind lines, its flanks

MONSTERS = "templates/monsters/"
PROPS = "templates/props/"


# ---------- pieces ----------
def field(L, W=12):
    """The whole field and the apron behind the start."""
    return [((0, -0.5, 0), (W, 1, L)), ms.apron(L, W)]


def slab(x0, x1, z0, z1, top=0.0, depth=1.0):
    """A ground box over x0..x1, z0..z1 with its top at `top`."""
    return (((x0 + x1) / 2, top - depth / 2, (z0 + z1) / 2), (x1 - x0, depth, z1 - z0))


def wall(x0, x1, z0, z1, h=RUIN_H, base=0.0):
    return (((x0 + x1) / 2, base + h / 2, (z0 + z1) / 2), (x1 - x0, h, z1 - z0))


def ramp(x0, x1, z_low, z_high, y_low, y_high, thickness=0.5):
    """A ramp whose running surface rises from (z_low, y_low) to (z_high, y_high); z_high may be less
    than z_low (a ramp down toward +z)."""
    dz, dy = z_high - z_low, y_high - y_low
    run = math.hypot(dz, dy)
    angle = math.degrees(math.atan2(dy, abs(dz)))
    toward = 1 if dz > 0 else -1
    # Negative about x tilts the forward end up.
    rot = -angle * toward
    nz, ny = -math.sin(math.radians(angle)) * toward, math.cos(math.radians(angle))
    mid_z, mid_y = (z_low + z_high) / 2, (y_low + y_high) / 2
    centre = ((x0 + x1) / 2, round(mid_y - ny * thickness / 2, 4), round(mid_z - nz * thickness / 2, 4))
    return (centre, (x1 - x0, thickness, round(run, 4)), (round(rot, 3), 0, 0))


def side_rails(z0, z1, W=12, h=1.0):
    x = W / 2 + 0.25
    return [((sx * x, h / 2, (z0 + z1) / 2), (0.5, h, z1 - z0)) for sx in (-1, 1)]


def back_wall(L, W=12, h=1.0, apron=10):
    return [((0, h / 2, -L / 2 - apron - 0.25), (W + 1, h, 0.5))]


def place(template, root, pos, oid, yaw=None, **components):
    o = {root: {"position": list(pos)}}
    if yaw is not None:
        o[root]["rotation"] = [0, yaw, 0]
    if components:
        o[root]["components"] = components
    return {"template": template, "id": oid, "overrides": o}


def monster(kind, oid, pos, yaw=180, **enemy):
    comps = {"ZarnoEnemy": enemy} if enemy else {}
    return place(f"{MONSTERS}{kind}.json", kind, pos, oid, yaw, **comps)


def keeper(oid, goal_z, dz=3.5, x=0.0):
    return [ms.node("GoalLeft", [], position=[-2, 0, goal_z], oid="goalLeft"),
            ms.node("GoalRight", [], position=[2, 0, goal_z], oid="goalRight"),
            monster("Keeper", oid, (x, 0, goal_z - dz), GoalLeft={"ref": "goalLeft"},
                    GoalRight={"ref": "goalRight"})]


def navigation():
    # The mesh's surface lies within a cell height above the ground: 2 cm, so monsters stand on it.
    return ms.node("Navigation", [{"type": "NavMeshBuildSettings", "agentRadius": 0.6, "cellHeight": 0.02}])


SLEEPING_GRUNT = "templates/monsters/desert/SleepingGrunt.json"


def write_templates():
    """The desert's own monster: a grunt that sleeps until the ball comes near (its monster and its
    agent start switched off; ZarnoSleepingAgent switches them on)."""
    with open(os.path.join(ms.ROOT, "templates/monsters/Grunt.json"), encoding="utf-8") as f:
        grunt = json.load(f)
    grunt["name"] = "SleepingGrunt"
    for c in grunt["components"]:
        if c["type"] in ("ZarnoEnemy", "NavMeshAgent"):
            c["enabled"] = False
    grunt["components"].append({"type": "ZarnoSleepingAgent", "activateRange": 5.5})
    ms.write(SLEEPING_GRUNT, grunt)


# ---------- tutorial hints ----------
# The levels' hints in the three language tables: English, simplified and traditional Chinese.
HINTS = {
    1: ("Flick over the broken wall: the sand catches the ball", "把球踢过断墙：沙地会接住它", "把球踢過斷牆：沙地會接住它"),
    2: ("Ruins are too tall to flick over: roll round them", "废墟太高，踢不过去：绕着滚过去", "廢墟太高，踢不過去：繞著滾過去"),
    3: ("Push the ball over the dune", "把球推过沙丘", "把球推過沙丘"),
    7: ("Sand slows the ball: push harder to cross it", "沙地会让球变慢：用力推才能穿过", "沙地會讓球變慢：用力推才能穿過"),
    8: ("Stop on the sand before the canyon turns", "在峡谷转弯前停在沙地上", "在峽谷轉彎前停在沙地上"),
    9: ("Roll onto the raft and ride it across", "滚上木筏，乘它过去", "滾上木筏，乘它過去"),
    10: ("Roll the duck to the monster: it stops to play", "把小鸭子滚给怪物：它会停下来玩", "把小鴨子滾給怪物：它會停下來玩"),
    11: ("The keeper guards the goal: draw it aside or flick over it", "守门怪守着球门：引开它或者踢过它",
        "守門怪守著球門：引開它或者踢過它"),
    12: ("Moons circle the posts: slip between them", "卫星绕着柱子转：从它们之间溜过去", "衛星繞著柱子轉：從它們之間溜過去"),
    13: ("Shh, a monster sleeps: pass it gently, far away", "嘘，怪物在睡觉：离远一点，轻轻过去",
         "噓，怪物在睡覺：離遠一點，輕輕過去"),
    14: ("Knock the ice gem into the monster to freeze it", "把冰晶撞向怪物，把它冻住", "把冰晶撞向怪物，把它凍住"),
    15: ("Wait for the bar to swing past, then go", "等横杆转过去再走", "等橫桿轉過去再走"),
    18: ("Knock the bubble into the monster: it floats away", "把泡泡撞向怪物：它会飘走", "把泡泡撞向怪物：它會飄走"),
    19: ("Knock the mushroom into the keeper to shrink it", "把蘑菇撞向守门怪，让它变小", "把蘑菇撞向守門怪，讓它變小"),
}
LANG_TABLES = ("english.txt", "chinese.txt", "chineseTw.txt")
LANG_SECTION = "[desert tutorial hints]"


def hint(number):
    return HINTS[number][0] if number in HINTS else None


def write_hints():
    """The desert's section of each language table: rewritten in place when it is there (whatever
    follows it is kept), appended at the end otherwise."""
    for column, table in enumerate(LANG_TABLES):
        path = os.path.join(ms.ROOT, "lang", table)
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        section = [LANG_SECTION] + [f"tutorial_desert_{n} = {texts[column]}" for n, texts in sorted(HINTS.items())]
        if LANG_SECTION in lines:
            start = lines.index(LANG_SECTION)
            end = start + 1
            while end < len(lines) and not lines[end].startswith("["):
                end += 1
            lines[start:end] = section
        else:
            lines += section
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


# ---------- the level wrapper ----------
def build(number, layout, sand=(), props=(), bonus=False):
    """Writes the level through make_scenes.level(); `sand` are further ground boxes (pos, size) that
    brake the ball: their colliders get the sand's rolling friction and their tops the sand's look."""
    layout = dict(layout)
    grounds = list(layout["ground"])
    first_sand = len(grounds)
    grounds += list(sand)
    layout["ground"] = grounds
    ms.level(THEME, number, layout, bonus=bonus, props=[navigation()] + list(props))
    if not sand and not layout.get("ramps"):
        return
    name = f"scenes/Level_desert_{number:03d}" + ("_bonus" if bonus else "") + ".json"
    path = os.path.join(ms.ROOT, name)
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    arena = next(o for o in scene["objects"] if o.get("name") == "Arena")
    by_name = {o["name"]: o for o in arena["children"] if "name" in o}
    dressing = by_name["Dressing"]
    # Ramps are dunes: sand running surfaces with faint wind lines, on shaded sand flanks.
    for i in range(len(layout.get("ramps", []))):
        by_name[f"Ramp{i}"]["components"][0]["color"] = DUNE_SIDE
        dune = next(o for o in dressing["children"] if o["name"] == f"RampLook{i}")
        for part in dune["children"]:
            part["components"][0]["color"] = DUNE if part["name"] == "Top" else DUNE_LINE
    for k, (pos, size) in enumerate(sand):
        i = first_sand + k
        box = by_name[f"Ground{i}"]
        collider = next(c for c in box["components"] if c["type"] == "BoxCollider")
        collider["rollingFriction"] = SAND_ROLL
        turfs = [o for o in dressing["children"] if o["name"].startswith(f"Turf{i}_")]
        if not turfs:
            raise SystemExit(f"{name}: no top drawn for sand piece Ground{i}")
        for t in turfs:
            t["components"][0]["color"] = SAND
        # Wind ripples over the patch: soft, pale crests in staggered rows (not the even boards of a
        # bridge), a little proud of its top.
        top = pos[1] + size[1] / 2
        x0, x1 = pos[0] - size[0] / 2 + 0.4, pos[0] + size[0] / 2 - 0.4
        rows = max(1, int(size[2] / 1.1))
        for r in range(rows):
            z = pos[2] - size[2] / 2 + (r + 0.5) * size[2] / rows
            x = x0 + (0.6 if r % 2 else 0.0)
            k = 0
            while x < x1 - 0.5:
                length = min(1.2 + 0.5 * ((r * 3 + k) % 3), x1 - x)
                dressing["children"].append(arena_look.look(
                    f"Ripple{i}_{r}_{k}", "sphere", SAND_CREST, (x + length / 2, top + 0.01, z + 0.12 * ((k % 3) - 1)),
                    (length, 0.04, 0.22), rot=(0, 6 if (r + k) % 2 else -6, 0), castShadows=False,
                    receiveShadows=False))
                x += length + 0.7
                k += 1
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


def line(x0, z0, x1, z1, n, y=0.6):
    """n coins evenly from (x0, z0) to (x1, z1)."""
    return [(round(x0 + (x1 - x0) * k / (n - 1), 2), y, round(z0 + (z1 - z0) * k / (n - 1), 2)) for k in range(n)]


# ---------- the levels ----------
def desert_levels():
    arena_look.write_templates("desert")
    write_templates()
    write_hints()

    # 1. Sand catches a flicked ball: flick over a broken wall onto it, then roll round a ruined column.
    L = 36
    build(1, {"length": L, "ground": [slab(-6, 6, -18, -4.5), slab(-6, 6, 2, 18), ms.apron(L)],
              "walls": ms.rails(L) + [wall(-6, 6, -5.4, -4.6, LOW_H), wall(-2.2, 2.2, 7, 8, NEAR_H)],
              "coins": [(0, 0.6, -10), (0, 1.9, -5), (0, 0.6, -2), (-4.5, 0.6, 5), (-4.5, 0.6, 9), (-2, 0.6, 13)],
              "stars": [(0, 2.3, -5), (-4.5, 0.8, 0.5), (4.6, 0.8, 10.5)],
              "tutorial": hint(1)},
          sand=[slab(-6, 6, -4.5, 2)])
    # 2. Ruins too tall to flick over: roll round them, through a gap on the right, then on the left.
    L = 34
    build(2, {"length": L, "ground": field(L), "walls": ms.rails(L) + [wall(-6, 2.5, -3.5, -2.5), wall(-2.5, 6, 5, 6, NEAR_H)],
              "coins": [(2, 0.6, -8), (4.2, 0.6, -3), (1, 0.6, 1.5), (-4.2, 0.6, 5.5), (-2, 0.6, 9.5), (0, 0.6, 12)],
              "stars": [(4.2, 0.8, -5), (-4.5, 0.8, 1.5), (4.6, 0.8, 9.5)],
              "tutorial": hint(2)})

    # 3. A dune across the field: push the ball up and over; a ruin behind the crest splits the way.
    L = 38
    build(3, {"length": L, "ground": [slab(-6, 6, -19, 1), slab(-6, 6, 1, 4, top=1.0, depth=2.0),
                                      slab(-6, 6, 4, 8), slab(-6, 6, 11.5, 19), ms.apron(L)],
              "ramps": [ramp(-6, 6, -3, 1, 0, 1.0), ramp(-6, 6, 8, 4, 0, 1.0)],
              "walls": ms.rails(L) + [((-6.25, 1.5, 2.5), (0.5, 1, 3)), ((6.25, 1.5, 2.5), (0.5, 1, 3)),
                                      wall(-0.8, 0.8, 12, 13.6)],
              "coins": [(0, 0.6, -10), (0, 0.6, -5), (0, 1.2, -1), (0, 1.6, 2.5), (0, 0.6, 7), (-3.5, 0.6, 12.5),
                        (-1.5, 0.6, 15)],
              "stars": [(-4.5, 1.8, 2.5), (4.5, 0.8, 10), (0, 0.8, 15)],
              "tutorial": hint(3)},
          sand=[slab(-6, 6, 8, 11.5)])

    # 4. The first turret: a dart turret covers the court's middle; floating balls drift over the way to the canyon.
    L = 42
    W = 14
    build(4, {"length": L, "width": W, "ground": [slab(-7, 7, -21, 8), slab(-4, 0, 8, 13), slab(-7, 7, 13, 21),
                                                   ms.apron(L, W)],
               "walls": side_rails(-31, 8, W) + back_wall(L, W) + side_rails(13, 21, W),
               "coins": [(0, 0.6, -13), (-1, 0.6, -7), (-2, 0.6, -2), (-2, 0.6, 4), (-2, 0.6, 9), (-2, 0.6, 12),
                         (-1, 0.6, 15.5)],
               "stars": [(0, 0.8, -10), (4, 0.8, 2), (-3.5, 0.8, 12.2)]},
          props=[place(PROPS + "TurretDart.json", "TurretDart", (4, 0, -4), "turretDart"),
                 place(PROPS + "FloatingBall.json", "FloatingBall", (-3, 1.0, 1), "floatingBall0"),
                 place(PROPS + "FloatingBall.json", "FloatingBall", (-0.5, 1.0, 5.5), "floatingBall1")])

    # 5. The first monster of the sands: a shooter up on a ruined ledge, out of reach, lobs goo at the
    # ball all the way past it.
    L = 40
    W = 14
    build(5, {"length": L, "width": W,
               "ground": [slab(-7, 7, -20, 0), slab(-7, 3, 0, 6), slab(3, 7, 0, 6, top=1.0, depth=2.0),
                          slab(-7, 7, 6, 20), ms.apron(L, W)],
               "walls": ms.rails(L, W) + [wall(-7, -1, -4.5, -3.5), wall(-1, 7, 9, 10, NEAR_H)],
               "coins": [(0, 0.6, -12), (1.5, 0.6, -6), (1, 0.6, 0), (0, 0.6, 5), (-3.5, 0.6, 9.5), (-2, 0.6, 13.5)],
               "stars": [(1, 0.8, -2), (4, 1.8, 0.8), (5.5, 0.8, 13)]},
          props=[monster("Shooter", "shooter", (5, 1.0, 3.5), 225)])

    # Bonus after 5: coins down a long dune. One push up the middle, over the crest, rolls down to the
    # goal; all the coins take a curve: out to the left before the dune, then over it to the goal.
    L = 28
    build(5, {"length": L, "ground": [slab(-6, 6, -14, -3), slab(-6, 6, -3, -1, top=0.8, depth=1.8), slab(-6, 6, -1, 14),
                                      ms.apron(L)],
              "ramps": [ramp(-6, 6, -6, -3, 0, 0.8), ramp(-6, 6, 11, -1, 0, 0.8)],
              "walls": ms.rails(L) + [((sx * 6.25, 1.3, -1), (0.5, 1, 6)) for sx in (-1, 1)],
              "coinValue": 3, "coins": [(-1.3, 0.6, -9), (-2.6, 0.6, -7), (-2.25, 1.0, -4.5), (-1.9, 1.4, -2),
                                       (-1.35, 1.2, 2), (-0.85, 1.0, 5.5), (-0.35, 0.75, 9)],
              "stars": []}, bonus=True)

    # 6. A grunt that runs after the ball, left of the way; a ruin sends the ball past it on the right.
    L = 38
    W = 14
    build(6, {"length": L, "width": W, "ground": field(L, W), "walls": ms.rails(L, W) + [wall(-7, 2.5, 5.5, 6.5, NEAR_H)],
              "coins": [(2, 0.6, -10), (4, 0.6, -5), (4.8, 0.6, 0), (4.8, 0.6, 6), (2.5, 0.6, 10), (0.5, 0.6, 13)],
              "stars": [(4.8, 0.8, -2.5), (-5.5, 0.8, 1.5), (-5.8, 0.8, 10)]},
          props=[monster("Grunt", "grunt", (-5, 0, -2))])

    # 7. Sand slows a rolling ball: a band of it across the field with a ruin in it; push hard enough
    # to cross it by the gap on the right, and turn for the goal.
    L = 30
    build(7, {"length": L, "ground": [slab(-6, 6, -15, -3), slab(-6, 6, 3, 15), ms.apron(L)],
              "walls": ms.rails(L) + [wall(-6, 2.5, -0.5, 0.5)],
              "coins": [(0, 0.6, -8), (2, 0.6, -4.5), (4.2, 0.6, 0), (2.5, 0.6, 3.5), (0.5, 0.6, 7)],
              "stars": [(0, 0.8, -5), (-3.5, 0.8, 2), (1.5, 0.8, 7)],
              "tutorial": hint(7)},
          sand=[slab(-6, 6, -3, 3)])

    # 8. A canyon: a narrow path, a sandy ledge where it turns, and a second path further right.
    L = 40
    build(8, {"length": L, "width": 14,
              "ground": [slab(-6, 6, -20, -10), slab(-1.6, 1.6, -10, -2), slab(1.8, 5.0, 4, 12), slab(-6, 6, 12, 20),
                         ms.apron(L)],
              "walls": side_rails(-30, -10) + back_wall(L),
              "coins": line(0, -13, 0, -4, 4) + [(2.5, 0.6, 1.5)] + line(3.4, 6, 3.4, 11, 3) + [(1.5, 0.6, 14)],
              "stars": [(0, 0.8, -7), (-1.2, 0.8, 3.2), (-4.8, 0.8, 14.5)],
              "tutorial": hint(8)},
          sand=[slab(-2.0, 5.0, -2, 4)])

    # 9. A raft across a chasm of the canyon; a ruin on the far side stops a long flick.
    L = 44
    W = 14
    half = L / 2
    gap = (2.0, 8.4)
    p_len = 3.6
    berth = 3.4 / 2 + 0.1
    kerb_len = W / 2 - berth
    build(9, {"length": L, "width": W, "ground": [slab(-7, 7, -half, gap[0]), slab(-7, 7, gap[1], half), ms.apron(L, W)],
               "walls": side_rails(-half - 10, gap[0], W) + side_rails(gap[1], half, W) + back_wall(L, W) +
                        [((sx * (berth + kerb_len / 2), 0.175, gap[0] - 0.2), (kerb_len, 0.35, 0.4)) for sx in (-1, 1)] +
                        [wall(-0.8, 0.8, 12, 13.6)],
               "coins": [(0, 0.6, -14), (0, 0.6, -8), (0, 0.6, -2), (0, 0.6, 5.2), (-3.5, 0.6, 12), (-1.5, 0.6, 16.5)],
               "stars": [(0, 0.8, -4), (0, 0.7, 5.2), (4.5, 0.8, 15)],
               "tutorial": hint(9)},
          props=[{"template": PROPS + "MovingPlatform.json", "id": "raft", "overrides": {
              "MovingPlatform": {"position": [0, 0, gap[1] - p_len / 2]},
              "PlatformStopNear": {"position": [0, 0, gap[0] + p_len / 2]},
              "PlatformStopFar": {"position": [0, 0, gap[1] - p_len / 2]}}}])
    # 10. A distractible monster with its toy: roll the duck to it and pass while it plays.
    L = 40
    W = 14
    build(10, {"length": L, "width": W, "ground": field(L, W), "walls": ms.rails(L, W) + [wall(-7, 2, 10, 11, NEAR_H)],
               "coins": [(0, 0.6, -12), (-1.5, 0.6, -6), (2, 0.6, -1), (4.5, 0.6, 5), (4.5, 0.6, 10.5), (2, 0.6, 14)],
               "stars": [(0, 0.8, -10), (5.5, 0.8, 2), (-5.5, 0.8, 14)],
               "tutorial": hint(10)},
          props=[monster("Distractible", "distractible", (1, 0, 4)),
                 {"template": PROPS + "ToyDuck.json", "id": "toyDuck",
                  "overrides": {"ToyDuck": {"position": [-2.5, 0.36, -3], "rotation": [0, 160, 0]}}}])

    # Bonus after 10: a coin run through a ruined colonnade: out to the right, then between the columns
    # and on to the goal.
    L = 30
    build(10, {"length": L, "ground": field(L), "walls": ms.rails(L) + [wall(x - 0.5, x + 0.5, z - 0.5, z + 0.5, 1.6)
                                                                       for z in (-4, 4) for x in (-4.5, 4.5)],
               "coinValue": 3, "coins": [(1.1, 0.6, -9), (1.85, 0.6, -7), (2.6, 0.6, -5), (2.15, 0.6, -2), (1.7, 0.6, 1),
                                        (1.25, 0.6, 4), (0.75, 0.6, 7.5), (0.3, 0.6, 10.5)],
               "stars": []},
          bonus=True)

    # 11. A keeper at the goal: sand before it slows a rolling ball, so flick over it or draw it aside.
    L = 36
    build(11, {"length": L, "ground": [slab(-6, 6, -18, 4), slab(-6, 6, 9, 18), ms.apron(L)],
              "walls": ms.rails(L) + [wall(-6, -1.5, -4.5, -3.7, LOW_H), wall(1.5, 6, -4.5, -3.7, LOW_H)],
              "coins": [(0, 0.6, -10), (0, 0.6, -6), (0, 0.6, -1), (0, 0.6, 4), (0, 1.8, 8)],
              "stars": [(0, 0.8, -4.1), (-4.5, 0.8, 6.5), (4.5, 0.8, 12)],
              "tutorial": hint(11)},
          sand=[slab(-6, 6, 4, 9)], props=keeper("keeper", L / 2 - 2.5))

    # 12. Satellites: two posts whose moons sweep the court's middle; then the canyon turns right.
    L = 42
    build(12, {"length": L, "ground": [slab(-6, 6, -21, -2), slab(-6, 6, -2, 4), slab(1, 5, 4, 10), slab(-6, 6, 10, 21),
                                       ms.apron(L)],
               "walls": side_rails(-31, -2) + back_wall(L),
               "coins": [(0, 0.6, -14), (0, 0.6, -8), (0, 0.6, -3), (0.5, 0.6, 2.5), (3, 0.6, 6), (3, 0.6, 9),
                         (1, 0.6, 14)],
               "stars": [(0, 0.8, -9), (0, 0.8, 1), (-5.2, 0.8, 3.4)],
               "tutorial": hint(12)},
          sand=[], props=[place(PROPS + "SatellitePost.json", "SatellitePost", (-2.3, 0, 1), "satelliteLeft"),
                          place(PROPS + "SatellitePost.json", "SatellitePost", (2.3, 0, 1), "satelliteRight")])

    # 13. A sleeping monster in the canyon's court: it wakes when the ball comes near; the sand by it
    # slows a ball that hurries past. The coins keep out of its reach; a star lies on the sand within it.
    L = 42
    build(13, {"length": L, "ground": [slab(-6, 6, -21, -8), slab(-2, 2, -8, 2), slab(-6, 0, 2, 10), slab(2, 6, 10, 14),
                                       slab(-6, 6, 14, 21), ms.apron(L)],
               "walls": side_rails(-31, -8) + back_wall(L),
               "coins": [(0, 0.6, -14), (0, 0.6, -5), (0, 0.6, 0), (2.5, 0.6, 4.5), (3.5, 0.6, 8), (4, 0.6, 12),
                         (1.5, 0.6, 16)],
               "stars": [(0, 0.8, -10), (1.5, 0.8, 5.5), (-1.8, 0.8, 15.8)],
               "tutorial": hint(13)},
          sand=[slab(0, 6, 2, 10)], props=[place(SLEEPING_GRUNT, "SleepingGrunt", (-3, 0, 6), "sleeper", 150)])

    # 14. A freeze gem: knock it into the grunt that keeps the way out, and pass while it stands frozen.
    L = 42
    W = 14
    build(14, {"length": L, "width": W, "ground": [slab(-7, 7, -21, 4), slab(2, 6, 4, 12), slab(-7, 7, 12, 21),
                                                   ms.apron(L, W)],
               "walls": side_rails(-31, 4, W) + back_wall(L, W) + [wall(-7, 2, 3.5, 4.5, 1.0), wall(6, 7, 3.5, 4.5, 1.0)],
               "coins": [(0, 0.6, -13), (1, 0.6, -8), (2, 0.6, -3), (4, 0.6, 5), (4, 0.6, 9), (2, 0.6, 14.5)],
               "stars": [(0, 0.8, -11), (4, 0.8, 7), (-5.5, 0.8, 16)],
               "tutorial": hint(14)},
          props=[monster("Grunt", "grunt", (4, 0, 1.5)),
                 place(PROPS + "FreezeGem.json", "FreezeGem", (2.6, 0.36, -3.5), "freezeGem")])

    # 15. A spinning bar in a ruined court: time the run past it, then out by the narrow way on the right.
    L = 40
    build(15, {"length": L, "width": 14,
              "ground": [slab(-6, 6, -20, 6), slab(1.5, 5.5, 6, 13), slab(-6, 6, 13, 20), ms.apron(L)],
              "walls": side_rails(-30, 6) + back_wall(L) + [wall(-6, 1.5, 5.5, 6.5, 1.0), wall(5.5, 6, 5.5, 6.5, 1.0)],
              "coins": [(0, 0.6, -12), (0, 0.6, -7), (1.5, 0.6, 2.5), (3.5, 0.6, 8), (3.5, 0.6, 11.5), (1.5, 0.6, 15)],
              "stars": [(0, 0.8, -6), (-5.4, 0.8, 2.5), (4.5, 0.8, 2.5)],
              "tutorial": hint(15)},
          props=[place(PROPS + "SpinningBar.json", "SpinningBar", (-1.2, 0, -1), "bar")])

    # Bonus after 15: a coin run round a sandy court of broken walls: out to the left, back across the
    # sand to the middle and straight on through the gap.
    L = 30
    build(15, {"length": L, "ground": [slab(-6, 6, -15, -3), slab(-6, 6, 3, 15), ms.apron(L)],
               "walls": ms.rails(L) + [wall(-6, -2.5, 6, 6.8, LOW_H), wall(2.5, 6, 6, 6.8, LOW_H)],
               "coinValue": 3, "coins": line(-1, -9.7, -3, -5, 3) + line(-2, -2, 0, 4, 3) + [(0, 0.6, 7.5), (0, 0.6, 10)],
               "stars": []},
          sand=[slab(-6, 6, -3, 3)], bonus=True)

    # 16. A turret rakes the court with rubber balls; sand on its left, a ruin closing the far left.
    L = 40
    W = 14
    build(16, {"length": L, "width": W, "ground": [slab(-7, 7, -20, -3), slab(-1, 7, -3, 3), slab(-7, 7, 3, 20),
                                                  ms.apron(L, W)],
              "walls": ms.rails(L, W) + [wall(-7, 0.5, 8.5, 9.5, NEAR_H)],
              "coins": [(0, 0.6, -12), (1, 0.6, -7), (2, 0.6, -2), (1.8, 0.6, 4), (3.5, 0.6, 8), (1.5, 0.6, 12.5)],
              "stars": [(0, 0.8, -8), (-5, 0.8, 0), (5.5, 0.8, -6)]},
          sand=[slab(-7, -1, -3, 3)], props=[place(PROPS + "TurretBall.json", "TurretBall", (3.5, 0, 0), "turret")])

    # 17. Bouncy balls hop in the canyon, right of the start, and knock the ball aside; a column
    # before the goal.
    L = 42
    build(17, {"length": L, "ground": [slab(-6, 6, -21, -8), slab(1.0, 6.0, -8, 10), slab(-6, 6, 10, 21), ms.apron(L)],
               "walls": side_rails(-31, -8) + back_wall(L) + [wall(-0.8, 0.8, 13, 14.6)],
               "coins": [(0, 0.6, -14), (2.5, 0.6, -9), (3.5, 0.6, -5), (3, 0.6, -0.5), (4, 0.6, 4), (3.5, 0.6, 8.5),
                         (2.5, 0.6, 13), (1.5, 0.6, 17)],
               "stars": [(0, 0.8, -11), (5.3, 0.8, 3.5), (-5, 0.8, 16)]},
          props=[place(PROPS + "BouncyBall.json", "BouncyBall", (2.3, 0.55, -3), "bouncy0"),
                 place(PROPS + "BouncyBall.json", "BouncyBall", (4.7, 0.55, 1.5), "bouncy1"),
                 place(PROPS + "BouncyBall.json", "BouncyBall", (2.8, 0.55, 6), "bouncy2")])
    # 18. A float bubble: the raft brings the ball to a grunt's shore; knock the bubble into it and pass.
    L = 46
    W = 14
    half = L / 2
    gap = (-2.0, 4.4)
    build(18, {"length": L, "width": W, "ground": [slab(-7, 7, -half, gap[0]), slab(-7, 7, gap[1], half), ms.apron(L, W)],
               "walls": side_rails(-half - 10, gap[0], W) + side_rails(gap[1], half, W) + back_wall(L, W) +
                        [((sx * (berth + kerb_len / 2), 0.175, gap[0] - 0.2), (kerb_len, 0.35, 0.4)) for sx in (-1, 1)] +
                        [wall(-7, -2, 12, 13, NEAR_H)],
               "coins": [(0, 0.6, -15), (0, 0.6, -9), (0, 0.6, 1.2), (1.5, 0.6, 7), (3.5, 0.6, 12.5), (1.5, 0.6, 17)],
               "stars": [(0, 0.8, -6), (-5.5, 0.8, 8), (5.5, 0.8, 16)],
               "tutorial": hint(18)},
          props=[{"template": PROPS + "MovingPlatform.json", "id": "raft", "overrides": {
              "MovingPlatform": {"position": [0, 0, gap[1] - p_len / 2]},
              "PlatformStopNear": {"position": [0, 0, gap[0] + p_len / 2]},
              "PlatformStopFar": {"position": [0, 0, gap[1] - p_len / 2]}}},
              monster("Grunt", "grunt", (2.5, 0, 11)),
              place(PROPS + "FloatBubble.json", "FloatBubble", (1, 0.6, 6.5), "floatBubble")])

    # 19. A shrink mushroom: knock it into the keeper, then get past the little keeper; sand before the goal.
    L = 38
    build(19, {"length": L, "ground": [slab(-6, 6, -19, 8), slab(-6, 6, 12, 19), ms.apron(L)],
               "walls": ms.rails(L) + [wall(-6, -2, -2.5, -1.7, LOW_H), wall(2, 6, -2.5, -1.7, LOW_H)],
               "coins": [(0, 0.6, -11), (0, 0.6, -6), (0, 0.6, -2), (0, 0.6, 3), (1, 0.6, 9.5), (0, 0.6, 13)],
               "stars": [(0, 0.8, -8), (-4.5, 0.8, 1), (4.5, 0.8, 14)],
               "tutorial": hint(19)},
          sand=[slab(-6, 6, 8, 12)],
          props=keeper("keeper", L / 2 - 2.5) +
                [place(PROPS + "ShrinkMushroom.json", "ShrinkMushroom", (0.6, 0.44, 6), "shrinkMushroom")])

    # 20. The last of the sands: a sandy start, a spinning bar in the canyon court, a turret by the
    # turn and a keeper at the goal; a star just clear of the bar's sweep, on the turret's side.
    L = 50
    W = 12
    half = L / 2
    build(20, {"length": L, "width": W,
               "ground": [slab(-6, 6, -25, -12), slab(-2, 2, -6, -1), slab(-6, 6, -1, 9), slab(-5, -1, 9, 15),
                          slab(-6, 6, 15, 25), ms.apron(L)],
               "walls": side_rails(-35, -12) + back_wall(L),
               "coins": [(0, 0.6, -19), (0, 0.6, -10), (0, 0.6, -4), (0, 0.6, 1), (-2.5, 0.6, 7), (-3, 0.6, 11),
                         (-3, 0.6, 14), (-1, 0.6, 18)],
               "stars": [(0, 0.8, -15), (3.5, 0.8, 1.5), (4.5, 0.8, 19)]},
          sand=[slab(-6, 6, -12, -6)],
          props=[place(PROPS + "SpinningBar.json", "SpinningBar", (0, 0, 3.5), "bar"),
                 place(PROPS + "TurretBall.json", "TurretBall", (4.8, 0, 7.5), "turret")] + keeper("keeper", half - 2.5))
    # Bonus after 20: the long way home, a coin run over two dunes: up the middle into the hollow between
    # them, then over the second on the right.
    L = 32
    build(20, {"length": L, "ground": [slab(-6, 6, -16, -3), slab(-6, 6, -3, 0, top=0.8, depth=1.8), slab(-6, 6, 0, 5),
                                       slab(-6, 6, 5, 8, top=0.8, depth=1.8), slab(-6, 6, 8, 16), ms.apron(L)],
               "ramps": [ramp(-6, 6, -6, -3, 0, 0.8), ramp(-6, 6, 3, 0, 0, 0.8), ramp(-6, 6, 2, 5, 0, 0.8),
                         ramp(-6, 6, 11, 8, 0, 0.8)],
               "walls": ms.rails(L) + [((sx * 6.25, 1.3, z), (0.5, 1, 3)) for sx in (-1, 1) for z in (-1.5, 6.5)],
               "coinValue": 3, "coins": [(0, 0.6, -9), (0, 0.75, -5.5), (0, 1.4, -1.5), (0, 0.6, 2.5), (0.7, 1.2, 4.2),
                                        (1.3, 1.4, 6.5), (2.2, 1.0, 9.5), (3, 0.6, 12)],
               "stars": []}, bonus=True)
