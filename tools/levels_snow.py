"""The snow theme's levels: Level_snow_001 ... Level_snow_020 and the bonus levels after every fifth.

Called from make_scenes.py (snow_levels()); it builds each level with make_scenes.level() and then
gives the snow its own ground: ice sheets (ground pieces whose collider has almost no friction, so a
pushed ball slides on and on instead of rolling to a stop), narrow frozen bridges, snowdrifts (ramps
with a soft, grippy, unbouncy surface) and tall ice walls that block a straight flick. Ice blocks that
trap the ball (rub it free) come from the level builder's "ice" list.

The theme climbs from a gentle first slide to the game's hardest arenas. Each level brings at most one
new idea and combines it with the ones before:

  1 ice sheet          6 keeper            11 satellites         16 shrink mushroom
  2 snowdrift          7 ice-cube turret   12 sleeping monster   17 float bubble
  3 frozen bridge      8 moving raft       13 distractible + toy 18 raft under fire
  4 ice-block traps    9 shooter           14 freeze gem         19 gauntlet
  5 grunt             10 spinning bar      15 bouncy balls       20 the summit

Coordinates: x across (the field spans -W/2..W/2), z along the run (the start at -L/2 + 3, the goal at
L/2 - 2.5), ground tops at y 0 unless raised.
"""
import copy
import json
import os

import arena_look
import make_scenes as ms

THEME = "snow"
ICE_FRICTION = 0.02  # the sheet's own friction; combined with the ball's by the lower of the two
DRIFT_FRICTION = 1.0
WALL_TALL = 3.4  # m: too tall for any flick to clear
SLEEPER = "templates/monsters/snow/SleepingGrunt.json"

# Ice sheet tones: paler and greyer than the icy cyan of traps, so a sheet reads as floor, not danger.
ICE_TOP = "#CDEBF7"
ICE_STREAK = "#F2FBFF"
ICE_SIDE = "#7DB7D6"
DRIFT_TOP = "#FFFFFF"
DRIFT_RIDGE = "#E6F0F8"
DRIFT_SIDE = "#B9D3E6"
ICE_WALL = "#A6D8F078"


def theme_index():
    return [t[0] for t in ms.THEMES].index(THEME)


# ---------- layout helpers ----------
def ground(z0, z1, w=12, x=0.0, top=0.0, ice=False):
    """A ground piece spanning z0..z1 (and w across, centred on x), 1 m thick, its top at `top`."""
    piece = ((x, top - 0.5, (z0 + z1) / 2), (w, 1, z1 - z0))
    return (piece, "ice") if ice else piece


def wall(x0, x1, z, h=WALL_TALL, base=0.0, t=0.5):
    """A wall across the run from x0 to x1 at z."""
    return (((x0 + x1) / 2, base + h / 2, z), (x1 - x0, h, t))


def side_wall(x, z0, z1, h=1.0, base=0.0, t=0.5):
    """A wall along the run at x from z0 to z1."""
    return ((x, base + h / 2, (z0 + z1) / 2), (t, h, z1 - z0))


def rails_over(spans, w=12, h=1.0, base=0.0):
    return [side_wall(s * (w / 2 + 0.25), z0, z1, h, base) for z0, z1 in spans for s in (-1, 1)]


def back(L, w=12, apron=10):
    """The apron behind the start and its rails, closed by a back wall."""
    half = L / 2
    return ([ms.apron(L, w)],
            [side_wall(s * (w / 2 + 0.25), -half - apron, -half) for s in (-1, 1)] +
            [((0, 0.5, -half - apron - 0.25), (w + 1, 1, 0.5))])


def drift(x, z0, z1, rise, w=4.6, base=0.0):
    """A snowdrift ramp from z0 (at ground level `base`) up `rise` metres at z1, w wide: a tilted box
    whose top meets both ends."""
    import math
    run = z1 - z0
    angle = math.degrees(math.atan2(rise, run))
    length = math.hypot(run, rise) + 0.3
    t = 0.5
    a = math.radians(angle)
    cz, cy = (z0 + z1) / 2, base + rise / 2 - (t / 2) * math.cos(a)
    return ((x, round(cy, 3), cz), (w, t, round(length, 3)), (-round(angle, 2), 0, 0))


def tpl(template, root, pos, oid=None, yaw=None, **extra):
    o = {root: {"position": [round(v, 3) for v in pos]}}
    if yaw is not None:
        o[root]["rotation"] = [0, yaw, 0]
    o[root].update(extra)
    e = {"template": template, "overrides": o}
    if oid:
        e["id"] = oid
    return e


def navigation():
    # The mesh's surface lies within a cell height above the ground, so the monsters stand on it.
    return ms.node("Navigation", [{"type": "NavMeshBuildSettings", "agentRadius": 0.6, "cellHeight": 0.02}])


def grunt(oid, pos, yaw=180, **fields):
    e = tpl("templates/monsters/Grunt.json", "Grunt", pos, oid, yaw)
    if fields:
        e["overrides"]["Grunt"]["components"] = {"ZarnoEnemy": fields}
    return e


def sleeper(oid, pos, yaw=180, wake=6.0):
    e = tpl(SLEEPER, "SleepingGrunt", pos, oid, yaw)
    e["overrides"]["SleepingGrunt"]["components"] = {"ZarnoSleepingAgent": {"activateRange": wake}}
    return e


def keeper(L, oid="keeper", ahead=3.5, **fields):
    """The keeper between two goal posts; `fields` tune its monster (a slower keeper for its first level)."""
    goal_z = L / 2 - 2.5
    fields = dict({"GoalLeft": {"ref": "goalLeft"}, "GoalRight": {"ref": "goalRight"}}, **fields)
    return [
        ms.node("GoalLeft", [], position=[-2, 0, goal_z], oid="goalLeft"),
        ms.node("GoalRight", [], position=[2, 0, goal_z], oid="goalRight"),
        {"template": "templates/monsters/Keeper.json", "id": oid, "overrides": {
            "Keeper": {"position": [0, 0, goal_z - ahead], "rotation": [0, 180, 0],
                       "components": {"ZarnoEnemy": fields}}}},
    ]


def shooter(oid, pos, yaw=180, **fields):
    e = tpl("templates/monsters/Shooter.json", "Shooter", pos, oid, yaw)
    if fields:
        e["overrides"]["Shooter"]["components"] = {"ZarnoEnemy": fields}
    return e


def distractible(oid, pos, yaw=180):
    return tpl("templates/monsters/Distractible.json", "Distractible", pos, oid, yaw)


PROPS = "templates/props/"


def prop(name, pos, oid=None, yaw=None, **components):
    """A prop from its template; `components` override its components' fields by type."""
    e = tpl(f"{PROPS}{name}.json", name, pos, oid, yaw)
    if components:
        e["overrides"][name]["components"] = components
    return e


def raft(oid, x, near_z, far_z):
    """The shuttling raft between two stops (the raft's centre at each), starting at the far one."""
    return {"template": f"{PROPS}MovingPlatform.json", "id": oid, "overrides": {
        "MovingPlatform": {"position": [x, 0, far_z]},
        "PlatformStopNear": {"position": [x, 0, near_z]},
        "PlatformStopFar": {"position": [x, 0, far_z]}}}


# ---------- building a level ----------
def build(number, L, pieces, walls=(), ramps=(), drifts=(), coins=(), stars=(), ice=(), props=(), w=12,
          tutorial=None, bonus=False, coin_value=1, monsters=False):
    """Builds one snow level. `pieces` are ground pieces, each (pos, size) or ((pos, size), "ice");
    `ramps` plain ramps, `drifts` snowdrift ramps (both (pos, size, rot))."""
    grounds, sheets = [], []
    for p in pieces:
        if len(p) == 2 and p[1] == "ice":
            sheets.append(len(grounds))
            p = p[0]
        grounds.append(p)
    apron_ground, apron_walls = back(L, w)
    grounds += apron_ground
    all_ramps = list(ramps) + list(drifts)
    drift_ids = list(range(len(ramps), len(all_ramps)))
    layout = {"length": L, "width": w, "ground": grounds, "walls": list(walls) + apron_walls, "ramps": all_ramps,
              "coins": list(coins), "stars": list(stars), "ice": list(ice), "coinValue": coin_value}
    if tutorial:
        layout["tutorial"] = tutorial
    extra = ([navigation()] if monsters else []) + list(props)
    ms.level(theme_index(), number, layout, bonus=bonus, props=extra)
    scene = f"Level_{THEME}_{number:03d}" + ("_bonus" if bonus else "")
    _snow_surfaces(scene, grounds, sheets, drift_ids, len(walls))


def _find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
    raise KeyError(name)


def _component(o, kind):
    for c in o.get("components", []):
        if c.get("type") == kind:
            return c
    raise KeyError(kind)


def _snow_surfaces(scene, grounds, sheets, drift_ids, tall_walls):
    """Turns the listed ground pieces into ice sheets and the listed ramps into snowdrifts, in the
    written scene: their colliders' surfaces and their look (the dressing's lawn plates become ice or
    snow)."""
    path = os.path.join(ms.ROOT, "scenes", f"{scene}.json")
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    arena = _find(data["objects"], "Arena")
    parts = arena["children"]
    dressing = _find(parts, "Dressing")
    for i in sheets:
        piece = _find(parts, f"Ground{i}")
        collider = _component(piece, "BoxCollider")
        collider["friction"] = ICE_FRICTION
        collider["frictionCombine"] = "Minimum"
        collider["bounciness"] = 0.05
        _component(piece, "MeshRenderer")["color"] = ICE_SIDE
        (px, py, pz), (sx, sy, sz) = grounds[i]
        top = py + sy / 2
        narrow = min(sx, sz) <= arena_look.BRIDGE_WIDTH
        keep = []
        for d in dressing["children"]:
            name = d.get("name", "")
            if name.startswith(f"Turf{i}_") or name == f"Bridge{i}":
                continue
            keep.append(d)
        looks = [arena_look.look(f"Sheet{i}", "box", ICE_TOP, (px, top - 0.05, pz), (sx + 0.06, 0.12, sz + 0.06),
                                 castShadows=False)]
        # Long pale streaks along the run, the glint of polished ice.
        along_z = sz >= sx
        n = 1 if narrow else 3
        for k in range(n):
            f_ = (k + 0.5) / n - 0.5
            if along_z:
                p, s = (px + f_ * sx * 0.8, top + 0.015, pz + (0.08 * sz if k % 2 else -0.05 * sz)), \
                    (0.18 if narrow else 0.35, 0.02, sz * 0.55)
            else:
                p, s = (px + (0.08 * sx if k % 2 else -0.05 * sx), top + 0.015, pz + f_ * sz * 0.8), \
                    (sx * 0.55, 0.02, 0.18 if narrow else 0.35)
            looks.append(arena_look.look(f"Streak{i}_{k}", "box", ICE_STREAK, p, s, castShadows=False, lit=False))
        if narrow:
            # A frozen bridge: a slab of ice on two dark stringers.
            for side in (-1, 1):
                if along_z:
                    p, s = (px + side * (sx / 2 + 0.04), top - 0.22, pz), (0.12, 0.4, sz + 0.1)
                else:
                    p, s = (px, top - 0.22, pz + side * (sz / 2 + 0.04)), (sx + 0.1, 0.4, 0.12)
                looks.append(arena_look.look(f"Stringer{i}_{side + 1}", "box", "#5E8FB0", p, s))
        keep.append(arena_look.group(f"Ice{i}", looks))
        dressing["children"] = keep
    for i in drift_ids:
        ramp = _find(parts, f"Ramp{i}")
        _component(ramp, "MeshRenderer")["color"] = DRIFT_SIDE
        collider = _component(ramp, "BoxCollider")
        collider["friction"] = DRIFT_FRICTION
        collider["bounciness"] = 0.0
        collider["bounceCombine"] = "Minimum"
        look = _find(dressing["children"], f"RampLook{i}")
        for c in look["children"]:
            r = _component(c, "MeshRenderer")
            r["color"] = DRIFT_TOP if c["name"] == "Top" else DRIFT_RIDGE
    # Tall walls read as ice: a glassier blue than the rails.
    for i in range(tall_walls):
        piece = _find(parts, f"Wall{i}")
        scale = piece.get("scale", [1, 1, 1])
        if scale[1] >= 2.0:
            # Clear ice: the goal stays in sight through it, as it must from the start of every level.
            r = _component(piece, "MeshRenderer")
            r["color"] = ICE_WALL
            r["transparent"] = True
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def sleeper_template():
    """The sleeping grunt: a grunt whose monster and agent are off until the ball comes within its
    ZarnoSleepingAgent's range; a pale nightcap tells it apart."""
    with open(os.path.join(ms.ROOT, "templates", "monsters", "Grunt.json"), encoding="utf-8") as f:
        g = json.load(f)
    s = copy.deepcopy(g)
    s["name"] = "SleepingGrunt"
    for c in s["components"]:
        if c["type"] in ("ZarnoEnemy", "NavMeshAgent"):
            c["enabled"] = False
    s["components"].append({"type": "ZarnoSleepingAgent", "activateRange": 6})
    s.setdefault("children", []).append(ms.node("Zzz", [
        {"type": "ParticleSystem", "rate": 1.5, "lifetime": 1.6, "startSpeed": 0.6, "spread": 15, "startSize": 0.22,
         "endSize": 0.06, "startColor": "#FFFFFFE0", "endColor": "#BFE3FF00", "gravity": -0.05,
         "maxParticles": 4}], position=[0.3, 2.0, 0]))
    ms.write(SLEEPER, s)


# ---------- the levels ----------
def snow_levels():
    arena_look.write_templates(THEME)
    sleeper_template()
    T = WALL_TALL

    # 1: an ice sheet across the field: push gently, it glides on.
    L = 30
    build(1, L, [ground(-15, -4), ground(-4, 6, ice=True), ground(6, 15)], walls=rails_over([(-15, 15)]),
          coins=[(0, 0.6, z) for z in (-8, -4, 0, 4, 8)], stars=[(0, 0.8, -1), (-4.5, 0.8, 3), (4.5, 0.8, 8)],
          tutorial="Ice is slippery: push gently and let the ball glide")

    # 2: a snowdrift up to the goal's ledge; an ice wall bars the straight way.
    L = 34
    build(2, L, [ground(-17, 8), ground(8, 17, top=1.0)],
          walls=rails_over([(-17, 8)]) + rails_over([(8, 17)], h=1.0, base=1.0) +
          [wall(-1.2, 6, 8.25, 2.6, base=1.0)],
          drifts=[drift(-3.6, 1.5, 8.0, 1.0, w=4.8)],
          coins=[(0, 0.6, -10), (-1.5, 0.6, -5), (-3.5, 0.6, 0), (-3.5, 1.0, 4.5), (-2, 1.6, 11)],
          stars=[(2, 0.8, -2), (-3.6, 1.6, 6.2), (-2, 1.8, 11.5)],
          tutorial="Roll up the snowdrift to reach the goal")

    # 3: a narrow frozen bridge across the gap, off to the right; an ice wall shuts the rest.
    L = 36
    build(3, L, [ground(-18, -3.5), ground(-3.5, 3.5, w=2.8, x=3.5, ice=True), ground(3.5, 18)],
          walls=rails_over([(-18, -3.5), (3.5, 18)]) + [wall(-6, 2.1, 3.75)],
          coins=[(0, 0.6, -12), (2, 0.6, -8), (3.5, 0.6, -2), (3.5, 0.6, 2), (1.5, 0.6, 9)],
          stars=[(-1.5, 0.8, -10), (3.5, 0.8, 0), (0.5, 0.8, 11)],
          tutorial="Line up with the bridge: the ice will not let you steer")

    # 4: ice blocks in the gates of an ice-wall slalom, on a sheet of ice.
    L, W = 36, 14
    build(4, L, [ground(-18, -2, W), ground(-2, 8, W, ice=True), ground(8, 18, W)], w=W,
          walls=rails_over([(-18, 18)], W) + [wall(-7, 2, -6), wall(-2, 7, 4)],
          ice=[(6.0, 0.6, -6), (-6.0, 0.6, 4)],
          coins=[(0, 0.6, -12), (4.5, 0.6, -8), (4.5, 0.6, -4), (0, 0.6, 0), (-4.5, 0.6, 2), (-4.5, 0.6, 7)],
          stars=[(0, 0.8, -1.5), (5.5, 0.8, 0), (3, 0.8, 11)],
          tutorial="Caught in ice? Rub the screen to break free")

    # 5: a grunt on the ice behind a pillar.
    L = 38
    build(5, L, [ground(-19, -1), ground(-1, 9, ice=True), ground(9, 19)], monsters=True,
          walls=rails_over([(-19, 19)]) + [wall(-2.8, 6, -6, t=1.0)],
          coins=[(-2.5, 0.6, -10), (-4.4, 0.6, -6), (-3.5, 0.6, -1), (-2.5, 0.6, 5), (0, 0.6, 12)],
          stars=[(3.5, 0.8, -9), (3.5, 0.8, 2), (4.5, 0.8, 13)],
          props=[grunt("grunt", (2.5, 0, 5))],
          tutorial="Monsters kick the ball away: slip past them")
    # The bonus after 5: a short run over ice, coins everywhere.
    L = 28
    build(5, L, [ground(-14, -4), ground(-4, 14, ice=True)], walls=rails_over([(-14, 14)]), bonus=True,
          coin_value=3, coins=[(x, 0.6, z) for z in (-6, -2, 2, 6) for x in (-3, 0, 3)])

    # 6: a keeper guards the goal beyond a wall with two gates.
    L = 38
    build(6, L, [ground(-19, 2), ground(2, 11, ice=True), ground(11, 19)], monsters=True,
          walls=rails_over([(-19, 19)]) + [wall(-1.8, 1.8, -3), wall(-6, -5.0, -3), wall(5.0, 6, -3)],
          coins=[(-3.4, 0.6, -8), (-3.4, 0.6, -3), (-2, 0.6, 3), (-1, 0.6, 8)],
          stars=[(3.4, 0.8, -3), (-5, 0.8, 9), (4.6, 0.8, 14)],
          props=keeper(L, runSpeed=4.0), tutorial="The keeper guards the goal: draw it out, then shoot")

    # 7: the ice-cube turret at the crossing of the lanes.
    L, W = 38, 14
    build(7, L, [ground(-19, -6, W), ground(-6, 6, W, ice=True), ground(6, 19, W)], w=W, monsters=False,
          walls=rails_over([(-19, 19)], W) + [wall(-7, 1.5, -6.25), wall(-1.5, 7, 6.25)],
          coins=[(2, 0.6, -11), (4.2, 0.6, -7.5), (3, 0.6, -3), (0, 0.6, 1.5), (-4.2, 0.6, 7.5), (-2, 0.6, 12)],
          stars=[(-3.5, 0.8, -3.5), (4, 0.8, 3.5), (-1.5, 0.8, 14)],
          props=[prop("TurretIce", (0, 0, 0), "turret")],
          tutorial="The turret lobs ice cubes: cross its lanes between volleys")

    # 8: a raft carries the ball over the void; the far bank's wall leaves only the raft's landing.
    L = 42
    gap = (-2.0, 4.4)
    bx = 3.6
    build(8, L, [ground(-21, gap[0]), ground(gap[1], 21)],
          walls=rails_over([(-21, gap[0]), (gap[1], 21)]) + [wall(-6, bx - 2.0, gap[1] + 0.25)] +
          [wall(-6, bx - 1.8, gap[0] - 0.2, 0.35, t=0.4), wall(bx + 1.8, 6, gap[0] - 0.2, 0.35, t=0.4)],
          coins=[(0, 0.6, -14), (2, 0.6, -9), (bx, 0.6, -5), (bx, 0.6, 7), (1.5, 0.6, 12)],
          stars=[(-1.5, 0.8, -10), (bx, 0.6, 1.2), (-4, 0.8, 14)],
          props=[raft("raft", bx, gap[0] + 1.8, gap[1] - 1.8)],
          tutorial="Wait for the raft, roll in and ride it across")

    # 9: a shooter on a ledge beside frozen bridges.
    L = 40
    build(9, L, [ground(-20, -6), ground(-6, 4, w=2.7, x=-3, ice=True), ground(-6, 4, w=2.7, x=3, ice=True),
                 ground(4, 20), ground(-6, 4, w=2.4, x=7.4, top=1.2)], monsters=True,
          walls=rails_over([(-20, -6), (4, 20)]) + [side_wall(8.85, -6, 4, 1.0, 1.2), wall(-1.6, 1.6, 4.25)],
          coins=[(-3, 0.6, -12), (-3, 0.6, -3), (-3, 0.6, 2), (0, 0.6, 8), (0, 0.6, 13)],
          stars=[(3, 0.8, -1), (4.5, 0.8, -9), (-4.5, 0.8, 12)],
          props=[shooter("shooter", (7.4, 1.2, -1), 250, shootInterval=1.6)],
          tutorial="The shooter lobs goo: keep moving")

    # 10: a spinning bar sweeps the ice between two walls.
    L = 40
    build(10, L, [ground(-20, -5), ground(-5, 7, ice=True), ground(7, 20)],
          walls=rails_over([(-20, 20)]) + [wall(-6, -3.2, 1), wall(3.2, 6, 1), wall(-6, 0.2, 5, 1.2), wall(3.2, 6, 5, 1.2),
                                           wall(-2.6, 2.6, 8.5)],
          drifts=[drift(-4, 10, 13.5, 0.6, w=3.6)],
          coins=[(0, 0.6, -12), (0, 0.6, -7), (0, 0.6, -2), (1.7, 0.6, 3.5), (3.8, 0.6, 7), (-3, 0.6, 10.5)],
          stars=[(-4.5, 0.8, -3), (0, 1.8, 1), (-4.5, 0.8, 7)],
          props=[prop("SpinningBar", (0, 0, 1), "bar", ZarnoRotateVertical={"degreePerSecond": 90})],
          tutorial="Time your run past the spinning bar")
    # The bonus after 10: over a low drift onto the ice, the coins in three close lanes down the middle,
    # so that one straight run sweeps them all and a run a little off the middle still takes most.
    L = 30
    build(10, L, [ground(-15, -3), ground(-3, 15, ice=True)], walls=rails_over([(-15, 15)]), bonus=True,
          coin_value=3, drifts=[drift(0, -6, -2, 0.5, w=5)],
          coins=[(x, 0.6, z) for z in (-8, 0, 4, 8) for x in (-1, 0, 1)] + [(0, 1.4, -3)])

    # 11: satellites circle beside a frozen bridge.
    L = 40
    build(11, L, [ground(-20, -4), ground(-4, 6, w=2.6, ice=True), ground(6, 20)],
          walls=rails_over([(-20, -4), (6, 20)]) + [wall(-6, -1.3, 6.25, 1.0), wall(1.3, 6, 6.25, 1.0),
                                                   wall(-2.2, 2.2, -9)],
          coins=[(-3.5, 0.6, -12), (-3.5, 0.6, -7), (0, 0.6, -2), (0, 0.6, 4), (0, 0.6, 11)],
          stars=[(4, 0.8, -10), (0, 0.8, 1), (-4, 0.8, 14)],
          props=[prop("SatellitePost", (-3.6, 0, 8.6), "satLeft"), prop("SatellitePost", (3.6, 0, 12.6), "satRight")],
          tutorial="The moons knock you aside: slip between them")

    # 12: a sleeping monster by the goal; ice blocks close the shortcut.
    L = 40
    build(12, L, [ground(-20, -2), ground(-2, 8, ice=True), ground(8, 20)], monsters=True,
          walls=rails_over([(-20, 20)]) + [wall(-6, 1.5, -4), wall(-1.5, 6, 6)],
          ice=[(-5.0, 0.6, 6), (5.0, 0.6, -4)],
          coins=[(3.5, 0.6, -10), (3.5, 0.6, -6), (0, 0.6, 0), (-3.5, 0.6, 3), (-3.5, 0.6, 9)],
          stars=[(-5, 0.8, -13), (4.5, 0.8, 2), (-4.5, 0.8, 13)],
          props=[sleeper("sleeper", (2.5, 0, 12.5), 200, wake=6.0), grunt("grunt", (-3, 0, -8), runRange=5)],
          tutorial="Tiptoe: a sleeping monster wakes when you come near")

    # 13: a distractible monster and its toy duck in front of the goal.
    L = 40
    build(13, L, [ground(-20, 0), ground(0, 9, ice=True), ground(9, 20)], monsters=True,
          walls=rails_over([(-20, 20)]) + [wall(-6, -1.8, -2), wall(1.8, 6, -2), wall(-2.5, 2.5, 10.5)],
          coins=[(0, 0.6, -12), (0, 0.6, -6), (0, 0.6, 0), (-3.5, 0.6, 7), (-3.5, 0.6, 13)],
          stars=[(-4.5, 0.8, -7), (4.5, 0.8, 6), (4.5, 0.8, 14)],
          props=[distractible("distractible", (0, 0, 13)), prop("ToyDuck", (1.2, 0.36, 4), "duck", 160),
                 grunt("grunt", (4, 0, -9))],
          tutorial="Knock the duck to the monster: it stops to play")

    # 14: a freeze gem to knock into the keeper.
    L = 42
    build(14, L, [ground(-21, -2), ground(-2, 10, ice=True), ground(10, 21)], monsters=True,
          walls=rails_over([(-21, 21)]) + [wall(-6, -1.5, -6), wall(1.5, 6, 4)],
          coins=[(2, 0.6, -12), (3, 0.6, -6), (0, 0.6, 0), (-3, 0.6, 6), (-2, 0.6, 12)],
          stars=[(-4.5, 0.8, -11), (4.5, 0.8, 8), (-4.5, 0.8, 16)],
          props=keeper(L) + [prop("FreezeGem", (0, 0.36, 8.5), "gem"), grunt("grunt", (3.5, 0, -1), runRange=6.5)],
          tutorial="Knock the ice gem into a monster to freeze it")

    # 15: bouncy balls on the ice and a floating ball over a drift.
    L = 42
    build(15, L, [ground(-21, -4), ground(-4, 10, ice=True), ground(10, 21)], monsters=True,
          walls=rails_over([(-21, 21)]) + [wall(-2.5, 2.5, -8), wall(-6, -1.9, 10.5), wall(1.9, 6, 10.5)],
          drifts=[drift(0, 11, 15, 0.7, w=5.0)],
          coins=[(-4, 0.6, -12), (-3, 0.6, -6), (0, 0.6, 0), (0, 0.6, 6), (0, 1.2, 13)],
          stars=[(4, 0.8, -5), (-4.5, 0.8, 5), (0, 2.4, 13)],
          props=[prop("BouncyBall", (-2.5, 0.55, 2), "bouncyLeft"), prop("BouncyBall", (2.5, 0.55, 6), "bouncyRight"),
                 prop("FloatingBall", (-1.5, 1.0, 16.5), "floater"), grunt("grunt", (3, 0, -3))],
          tutorial="Bouncy balls hop when you come near")
    L = 30
    build(15, L, [ground(-15, -6), ground(-6, 3, ice=True), ground(3, 15)], walls=rails_over([(-15, 15)]), bonus=True,
          coin_value=3, coins=[(0, 0.6, z) for z in range(-9, 9, 2)] + [(-1.2, 0.6, 9), (1.2, 0.6, 9)])

    # 16: shrink the grunts that hold the two frozen bridges.
    L = 42
    build(16, L, [ground(-21, -4), ground(-4, 6, w=1.8, x=-3.2, ice=True), ground(-4, 6, w=1.8, x=3.2, ice=True),
                  ground(6, 21)], monsters=True,
          walls=rails_over([(-21, -4), (6, 21)]) + [wall(-1.9, 1.9, 6.25), wall(-1.5, 1.5, -10)],
          coins=[(-3.2, 0.6, -8), (-3.2, 0.6, 0), (-3.2, 0.6, 4), (0, 0.6, 10), (0, 0.6, 14)],
          stars=[(3.2, 0.8, 1), (4.5, 0.8, -14), (4.5, 0.8, 15)],
          props=[prop("ShrinkMushroom", (-1.6, 0.44, -6.5), "mushroom"), grunt("gruntLeft", (-3, 0, 8.5)),
                 grunt("gruntRight", (3.2, 0, 9.5))],
          tutorial="Knock the mushroom into a monster to shrink it")

    # 17: a float bubble to lift the keeper, an ice turret on the flank.
    L = 44
    build(17, L, [ground(-22, -6), ground(-6, 10, ice=True), ground(10, 22)], monsters=True, w=14,
          walls=rails_over([(-22, 22)], 14) + [wall(-7, 1, -4), wall(-1, 7, 6)],
          coins=[(4, 0.6, -14), (4.5, 0.6, -8), (3, 0.6, -1), (-3, 0.6, 4), (-4, 0.6, 10), (-1.5, 0.6, 14)],
          stars=[(-2.5, 0.8, -7), (5.5, 0.8, 2), (1.5, 0.8, 9)],
          props=keeper(L) + [prop("FloatBubble", (-2.5, 0.6, 12.5), "bubble"), prop("TurretIce", (-4.5, 0, -12), "turret")],
          tutorial="Knock the bubble into the keeper: it floats away")

    # 18: the raft under fire from a shooter on the far bank.
    L = 46
    gap = (-1.0, 5.4)
    bx = -3.2
    build(18, L, [ground(-23, gap[0]), ground(gap[1], 23)], monsters=True,
          walls=rails_over([(-23, gap[0]), (gap[1], 23)]) + [wall(-6, bx - 1.9, gap[1] + 0.25), wall(bx + 1.9, 6, gap[1] + 0.25)] +
          [wall(-6, bx - 1.8, gap[0] - 0.2, 0.35, t=0.4), wall(bx + 1.8, 6, gap[0] - 0.2, 0.35, t=0.4),
           wall(-2, 2, -12)],
          ice=[(2.5, 0.6, -6)],
          coins=[(-3, 0.6, -16), (bx, 0.6, -7), (bx, 0.6, -3), (bx, 0.6, 8), (-1.5, 0.6, 13)],
          stars=[(4, 0.8, -10), (2.5, 0.8, 8), (3, 0.8, 15.5)],
          props=[raft("raft", bx, gap[0] + 1.8, gap[1] - 1.8), shooter("shooter", (4.5, 0, 11), 215, shootInterval=1.4),
                 grunt("grunt", (-1.5, 0, 12.5))],
          tutorial=None)

    # 19: the gauntlet: spinning bar, satellites, a sleeping monster, a frozen bridge.
    L = 48
    build(19, L, [ground(-24, -8), ground(-8, 4, ice=True), ground(4, 12, w=2.6, x=2.5, ice=True), ground(12, 24)],
          monsters=True,
          walls=rails_over([(-24, 4), (12, 24)]) + [wall(-6, 1.2, 12.25), wall(-1.6, 1.6, -14),
                                                   wall(-6, 1.3, 3.75, 1.0), wall(3.7, 6, 3.75, 1.0)],
          coins=[(-3, 0.6, -18), (0, 0.6, -10), (-2, 0.6, -2), (2.5, 0.6, 6), (2.5, 0.6, 10), (0, 0.6, 16)],
          stars=[(4, 0.8, -16), (-4, 0.8, 0.5), (-4.5, 0.8, 19.5)],
          props=[prop("SpinningBar", (0, 0, -4), "bar"), prop("SatellitePost", (-3.5, 0, 16.5), "sat"),
                 sleeper("sleeper", (3.5, 0, 17), 210, wake=5.5), grunt("grunt", (4, 0, -10))])

    # 20: the summit: a drift to a ledge, a turret, a raft, a keeper.
    L = 50
    gap = (3.0, 9.4)
    bx = 3.0
    build(20, L, [ground(-25, -6), ground(-6, gap[0], ice=True), ground(gap[1], 25, top=0.0)], monsters=True,
          walls=rails_over([(-25, gap[0]), (gap[1], 25)]) + [wall(-6, bx - 2.0, gap[1] + 0.25)] +
          [wall(-6, bx - 1.8, gap[0] - 0.2, 0.35, t=0.4), wall(bx + 1.8, 6, gap[0] - 0.2, 0.35, t=0.4),
           wall(bx + 1.9, 6, gap[1] + 0.25), wall(-6, -0.5, -12), wall(2.5, 6, -12)],
          ice=[(-5, 0.6, -4)],
          coins=[(0.8, 0.6, -18), (1.5, 0.6, -12), (-2, 0.6, -7), (bx, 0.6, -1), (bx, 0.6, 12), (0, 0.6, 17)],
          stars=[(-4.5, 0.8, -17), (bx, 0.6, 6.2), (4.5, 0.8, 18)],
          props=keeper(L) + [raft("raft", bx, gap[0] + 1.8, gap[1] - 1.8), prop("TurretIce", (-3, 0, -2), "turret"),
                             prop("FreezeGem", (1.5, 0.36, 16), "gem"), grunt("grunt", (-2.5, 0, 13))],
          tutorial=None)
    L = 32
    build(20, L, [ground(-16, -6), ground(-6, 6, ice=True), ground(6, 16)], walls=rails_over([(-16, 16)]),
          bonus=True, coin_value=4, drifts=[drift(0, 6.5, 10, 0.6, w=5)],
          coins=[(x, 0.6, z) for z in (-10, -4, 2) for x in (-3.5, 0, 3.5)] + [(0, 1.4, 9), (-2, 0.6, 12), (2, 0.6, 12)])
