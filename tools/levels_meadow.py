"""The meadow: the game's first theme, twenty levels and four bonus levels, laid out for a player's first
hour. Each level brings at most one new idea and then mixes it with the ones before:

     1 the drag            6 the first monster       11 a sleeping monster      16 satellites
     2 the flick           7 a keeper at the goal    12 a monster and its toy   17 a spinning bar
     3 the tap to stop     8 a moving raft           13 the freeze gem          18 bouncy balls
     4 stars off the path  9 a shooting monster      14 the shrink mushroom     19 floating balls
     5 ice on the route   10 a turret                15 the float bubble        20 most of it at once

From level 2 on, one straight flick never wins: the field is longer than a flick carries, or something
stands in the direct line. Coins mark the safe route; stars sit on the riskier one.

Called by make_scenes.py (which owns the level builder and the catalogue); the coordinates are metres,
x to the right, z from the ball toward the goal, the ground's top at y 0. A level of length L starts
the ball at z = -L/2 + 3 and stands the goal at z = L/2 - 2.5.
"""
import arena_look
import make_scenes as ms

THEME = 0  # the meadow's row of make_scenes.THEMES

GRUNT = "templates/monsters/Grunt.json"
SLEEPING_GRUNT = "templates/monsters/SleepingGrunt.json"
KEEPER = "templates/monsters/Keeper.json"
SHOOTER = "templates/monsters/Shooter.json"
DISTRACTIBLE = "templates/monsters/Distractible.json"
TURRET_BALL = "templates/props/TurretBall.json"
FREEZE_GEM = "templates/props/FreezeGem.json"
SHRINK_MUSHROOM = "templates/props/ShrinkMushroom.json"
FLOAT_BUBBLE = "templates/props/FloatBubble.json"
TOY_DUCK = "templates/props/ToyDuck.json"
MOVING_PLATFORM = "templates/props/MovingPlatform.json"
SATELLITE_POST = "templates/props/SatellitePost.json"
SPINNING_BAR = "templates/props/SpinningBar.json"
BOUNCY_BALL = "templates/props/BouncyBall.json"
FLOATING_BALL = "templates/props/FloatingBall.json"
RAFT = (3.4, 3.6)  # m, the moving platform's width and length (make_props.PLATFORM)

HINTS = {
    1: "Drag the ball toward the goal",
    2: "Flick to kick the ball over the wall",
    3: "Tap to stop the ball before the gap",
    4: "Stars hide off the straight path: go and get them",
    5: "Caught in ice? Rub the screen to break free",
    6: "Monsters kick the ball away: keep out of their reach",
    7: "The keeper guards the goal: lure it out, then shoot",
    8: "Wait for the raft, roll in and ride it across",
    9: "This monster spits goo: keep moving",
    10: "Turrets fire along their barrels: cross between volleys",
    11: "Sneak past the sleeping monster: it wakes up close",
    12: "Knock the duck to the monster: it stops to play",
    13: "Knock the ice gem into a monster to freeze it",
    14: "Knock the mushroom into the keeper to shrink it",
    15: "Knock the bubble into a monster to float it away",
    16: "Moons circle the posts: slip between them",
    17: "Time your run past the spinning bar",
    18: "Bouncy balls hop when you come near",
    19: "Floating balls drift in the way: nudge past them",
}


def monster(template, oid, pos, yaw=180, **components):
    root = template.split("/")[-1].split(".")[0]
    o = {"position": list(pos), "rotation": [0, yaw, 0]}
    if components:
        o["components"] = components
    return {"template": template, "id": oid, "overrides": {root: o}}


def keeper(goal_z, oid="keeper", dz=3.5):
    """A keeper a few metres before the goal, between the two goal markers (its posts)."""
    return [ms.node("GoalLeft", [], position=[-2, 0, goal_z], oid=f"{oid}Left"),
            ms.node("GoalRight", [], position=[2, 0, goal_z], oid=f"{oid}Right"),
            monster(KEEPER, oid, (0, 0, goal_z - dz),
                    ZarnoEnemy={"GoalLeft": {"ref": f"{oid}Left"}, "GoalRight": {"ref": f"{oid}Right"}})]


def prop(template, root, pos, oid, rot_y=0):
    o = {"position": list(pos)}
    if rot_y:
        o["rotation"] = [0, rot_y, 0]
    return {"template": template, "id": oid, "overrides": {root: o}}


def raft(oid, near_z, far_z, start_far=True, x=0):
    """The raft shuttling between a berth at the near bank (near_z) and one at the far bank (far_z)."""
    half = RAFT[1] / 2
    near, far = near_z + half, far_z - half
    return {"template": MOVING_PLATFORM, "id": oid, "overrides": {
        "MovingPlatform": {"position": [x, 0, far if start_far else near]},
        "PlatformStopNear": {"position": [x, 0, near]},
        "PlatformStopFar": {"position": [x, 0, far]}}}


def river(z0, z1, width):
    """Water in a gap of the field (the gap itself is what loses the ball)."""
    return ms.node("River", [{"type": "MeshRenderer", "mesh": "box", "color": "#3FA9E0", "castShadows": False}],
                   position=[0, -0.95, (z0 + z1) / 2], scale=[width, 0.5, z1 - z0])


def field(L, W=12):
    """One ground piece the length of the arena, the apron behind the start and the rails."""
    return {"length": L, "width": W, "ground": [((0, -0.5, 0), (W, 1, L)), ms.apron(L, W)],
            "walls": ms.rails(L, W)}


def side_rails(spans, W, height=1.0):
    x = W / 2 + 0.25
    return [((sx * x, height / 2, (z0 + z1) / 2), (0.5, height, z1 - z0)) for z0, z1 in spans for sx in (-1, 1)]


def cross_wall(z, W, gap=(0, 0), height=0.7, thick=0.6):
    """A wall across the field at z, with an opening from gap[0] to gap[1] in x (none when equal)."""
    left, right = -W / 2, W / 2
    if gap[0] == gap[1]:
        return [((0, height / 2, z), (W, height, thick))]
    out = []
    if gap[0] > left:
        out.append((((left + gap[0]) / 2, height / 2, z), (gap[0] - left, height, thick)))
    if gap[1] < right:
        out.append((((gap[1] + right) / 2, height / 2, z), (right - gap[1], height, thick)))
    return out


FENCE = 3.0  # m: higher than any flick lifts the ball


def lintel(z):
    """The beam over a 1.6 m opening of a fence at z, down to just above an ice block in it: no flick
    gets through over the ice."""
    return ((0, (1.3 + FENCE) / 2, z), (1.6, FENCE - 1.3, 0.8))


def split_field(L, W, gaps, apron_w=None):
    """Ground pieces along z with the (z0, z1) gaps left open, the apron, the back wall and side rails
    along each piece."""
    half = L / 2
    edges = [-half] + [e for g in gaps for e in g] + [half]
    ground, spans = [], []
    for z0, z1 in zip(edges[0::2], edges[1::2]):
        ground.append(((0, -0.5, (z0 + z1) / 2), (W, 1, z1 - z0)))
        spans.append((z0, z1))
    spans[0] = (-half - 10, spans[0][1])
    ground.append(ms.apron(L, apron_w or W))
    walls = side_rails(spans, W) + [((0, 0.5, -half - 10.25), (W + 1, 1, 0.5))]
    return {"length": L, "width": W, "ground": ground, "walls": walls}


def coin_path(points, counts, y=0.6):
    """Coins along a bent line through `points` (x, z): counts[i] of them spaced evenly on leg i, each
    leg's last one at its bend; the last leg's stop short of its end (the goal)."""
    out = []
    for k, ((x0, z0), (x1, z1), n) in enumerate(zip(points, points[1:], counts)):
        last = k == len(counts) - 1
        for i in range(n):
            t = (i + 1) / (n + (1 if last else 0))
            out.append((round(x0 + (x1 - x0) * t, 2), y, round(z0 + (z1 - z0) * t, 2)))
    return out


def build(number, layout, props=(), bonus=False):
    """A level (or its bonus level) of the meadow; levels past the catalogue's count are not written,
    so that the catalogue and the scenes always agree."""
    if number > ms.THEMES[THEME][2]:
        return
    if not bonus and number in HINTS:
        layout["tutorial"] = HINTS[number]
    ms.level(THEME, number, layout, bonus=bonus, props=list(props))


def meadow_levels():
    arena_look.write_templates("meadow")

    # 1: a straight run that teaches the drag (the only level that one push or flick can win).
    L = 30
    build(1, {"length": L, "ground": [((0, -0.5, 0), (12, 1, L)), ms.apron(L)], "walls": ms.rails(L),
              "coins": [(0, 0.6, z) for z in (-6, -2, 2, 6)], "stars": [(-3, 0.8, -1), (3, 0.8, 4), (0, 0.8, 9)]})

    # 2: a low wall before the goal, too far for a flick from the start: roll up, then flick over it.
    L = 40
    lay = field(L)
    lay["walls"] += cross_wall(11, 12)
    lay.update(coins=[(0, 0.6, -12), (0, 0.6, -6), (0, 0.6, 0), (0, 0.6, 6), (0, 1.9, 11), (0, 0.6, 15)],
               stars=[(0, 0.8, -3), (0, 2.3, 11), (0, 0.8, 15)])
    build(2, lay)

    # 3: a narrow bridge onto a small island, then a gap: stop on the island, flick over to the goal.
    L = 40
    lay = {"length": L, "width": 12,
           "ground": [((0, -0.5, -14), (12, 1, 12)), ((0, -0.5, -3), (2.2, 1, 10)), ((0, -0.5, 4), (6, 1, 4)),
                      ((0, -0.5, 15), (12, 1, 10)), ms.apron(L)],
           "walls": side_rails([(-30, -8), (10, 20)], 12) + [((0, 0.5, -30.25), (13, 1, 0.5))],
           "coins": [(0, 0.6, -12), (0, 0.6, -5), (0, 0.6, -1), (0, 0.6, 4), (0, 1.9, 8), (0, 0.6, 13)],
           "stars": [(0, 0.8, -3), (1.2, 0.8, 4), (-0.8, 0.8, 14)]}
    build(3, lay)

    # 4: a tall block in the direct line; stars tucked behind the side blocks.
    L, W = 38, 14
    lay = field(L, W)
    lay["walls"] += [((0, 1.2, 0), (6, 2.4, 1.2)), ((-5, 0.75, -7), (4, 1.5, 1)), ((5, 0.75, 5), (4, 1.5, 1))]
    lay.update(coins=[(0, 0.6, -11), (2, 0.6, -6), (4.6, 0.6, -2), (4.6, 0.6, 2), (2, 0.6, 8), (0, 0.6, 12)],
               stars=[(4.6, 0.8, 0), (-5.5, 0.8, -5.5), (0, 0.8, 2.3)])
    build(4, lay)

    # 5: a tall fence across the field whose one opening an ice block fills: the ball must break through.
    L = 38
    lay = field(L)
    lay["walls"] += cross_wall(-9, 12, gap=(-0.8, 0.8), height=FENCE, thick=0.8) + [lintel(-9)]
    lay.update(coins=[(0, 0.6, -13), (0, 0.6, -5), (0, 0.6, 0), (0, 0.6, 5), (0, 0.6, 10)],
               stars=[(0, 0.8, -11.5), (-2.5, 0.8, -2), (2.5, 0.8, 8)], ice=[(0, 0.6, -9)])
    build(5, lay)
    # Its bonus level: a short, generous coin run bent like a chevron: one push wins, every coin takes a
    # stop at the bend.
    L = 28
    build(5, {"length": L, "ground": [((0, -0.5, 0), (12, 1, L)), ms.apron(L)], "walls": ms.rails(L), "coinValue": 3,
              "coins": coin_path([(0, -11), (3.5, -0.5), (0, 11.5)], [4, 3]), "stars": []}, bonus=True)

    # 6: the first monster, in the middle of the field: the coins go round it wide, the stars pass close by.
    L, W = 40, 14
    lay = field(L, W)
    lay.update(coins=[(-4, 0.6, -10), (-5, 0.6, -4), (-5, 0.6, 2), (-4, 0.6, 8), (-2, 0.6, 12)],
               stars=[(1.5, 0.8, -9), (3.4, 0.8, 1), (3, 0.8, 10)])
    build(6, lay, [monster(GRUNT, "grunt", (0, 0, 1))])

    # 7: a keeper before the goal, slow to leave it (a short run range); a star above it for a lob.
    L = 40
    lay = field(L)
    lay.update(coins=[(0, 0.6, -12), (0, 0.6, -6), (0, 0.6, -1), (0, 0.6, 3), (3, 0.6, 8)],
               stars=[(0, 0.8, -8), (-2, 0.8, 5), (0, 2.2, 14)])
    guard = keeper(L / 2 - 2.5)
    guard[2]["overrides"]["Keeper"]["components"]["ZarnoEnemy"].update(runRange=4.5)
    build(7, lay, guard)

    # 8: a river with a raft; a long flick over the water is the faster, riskier way.
    L, W = 40, 14
    gap = (2.0, 8.4)
    lay = split_field(L, W, [gap])
    berth = RAFT[0] / 2 + 0.1
    kerb = W / 2 - berth
    lay["walls"] += [((sx * (berth + kerb / 2), 0.175, gap[0] - 0.2), (kerb, 0.35, 0.4)) for sx in (-1, 1)]
    lay.update(coins=[(0, 0.6, -12), (0, 0.6, -6), (0, 0.6, -1), (0, 0.6, 11), (0, 0.6, 14)],
               stars=[(-5, 0.8, -4), (0, 2.4, 5.2), (5, 0.8, 13)])
    build(8, lay, [river(gap[0], gap[1], W), raft("raft", gap[0], gap[1])])

    # 9: a shooter on the right flank lobs goo across the field; a grunt and a low wall before the goal;
    # its rails stand taller, so a ball kicked about by the goo stays on the field.
    L, W = 40, 14
    lay = field(L, W)
    lay["walls"] = ms.rails(L, W, height=1.8) + cross_wall(10, W)
    lay.update(coins=[(-3, 0.6, -12), (-4, 0.6, -6), (-4, 0.6, 0), (-3, 0.6, 5), (0, 1.9, 10), (0, 0.6, 14)],
               stars=[(-1, 0.8, -8), (1.5, 0.8, -1), (-1.5, 0.8, 14.5)])
    build(9, lay, [monster(SHOOTER, "shooter", (5, 0, 3), yaw=235), monster(GRUNT, "grunt", (-3, 0, 7))])

    # 10: a turret in the middle of the field, then a bridge to the goal's island and its keeper.
    L, W = 42, 14
    lay = {"length": L, "width": W,
           "ground": [((0, -0.5, -5.5), (W, 1, 31)), ((0, -0.5, 12), (2.0, 1, 4)), ((0, -0.5, 17), (8, 1, 8)),
                      ms.apron(L, W)],
           "walls": side_rails([(-31, 10)], W) + side_rails([(14, 21)], 8) + [((0, 0.5, -31.25), (W + 1, 1, 0.5))],
           "coins": [(-3, 0.6, -14), (-3, 0.6, -8), (-3, 0.6, 4), (0, 0.6, 8), (0, 0.6, 12), (0, 0.6, 15.5)],
           "stars": [(2.5, 0.8, -4), (-3.5, 0.8, 4), (2.5, 0.8, 17)]}
    build(10, lay, [prop(TURRET_BALL, "TurretBall", (0, 0, -1), "turret")] + keeper(L / 2 - 2.5, dz=2.5))
    # Its bonus level: a long bend of coins across an open field, a stop at the bend.
    L, W = 32, 14
    lay = field(L, W)
    coins = coin_path([(0, -13), (-3.5, 1), (0, 13.5)], [5, 4])
    lay.update(coinValue=3, coins=coins, stars=[])
    build(10, lay, bonus=True)

    # 11: a sleeping monster beside the only lane through a hedge; ice in the other lane.
    L, W = 40, 14
    lay = field(L, W)
    # The hedge at z 2: open from x -5 to -2.6 (by the sleeper) and from 3.6 to 5 (the ice block's place).
    lay["walls"] += [(((x0 + x1) / 2, 0.8, 2), (x1 - x0, 1.6, 1.0)) for x0, x1 in ((-7, -5), (-2.6, 3.6), (5, 7))]
    lay.update(coins=[(0, 0.6, -12), (-2, 0.6, -6), (-3.8, 0.6, -1), (-3.8, 0.6, 2), (-1.5, 0.6, 6.5), (1, 0.6, 11)],
               stars=[(-2.4, 0.8, -3), (-3.3, 0.8, 4.8), (-1.6, 0.8, 12)], ice=[(4.3, 0.6, 2)])
    build(11, lay, [monster(SLEEPING_GRUNT, "sleeper", (-6, 0, 6.5), yaw=120)])

    # 12: a distractible monster in the lane to the goal, its toy duck nearby: knock the duck to it; a low
    # wall before the goal.
    L, W = 40, 14
    lay = field(L, W)
    lay["walls"] += [((-5, 0.75, 4), (4, 1.5, 1)), ((5, 0.75, 4), (4, 1.5, 1))] + cross_wall(13, W)
    lay.update(coins=[(0, 0.6, -12), (0, 0.6, -7), (-1.5, 0.6, -2), (0, 0.6, 4), (0, 0.6, 10), (0, 1.9, 13)],
               stars=[(-3, 0.8, -5), (3.5, 0.8, 1.5), (-2.5, 0.8, 11.5)])
    build(12, lay, [monster(DISTRACTIBLE, "distractible", (0, 0, 7)),
                    {"template": TOY_DUCK, "id": "duck", "overrides": {"ToyDuck": {"position": [0.8, 0.36, 1.5],
                                                                                  "rotation": [0, 200, 0]}}}])

    # 13: a grunt guards the gate in a hedge; the ice gem freezes it.
    L, W = 42, 14
    lay = field(L, W)
    lay["walls"] += cross_wall(5, W, gap=(-2, 2), height=1.5, thick=1.0)
    lay.update(coins=[(0, 0.6, -14), (0, 0.6, -9), (0, 0.6, -4), (0, 0.6, 5), (0, 0.6, 10)],
               stars=[(-4, 0.8, -6), (4.5, 0.8, 0), (0, 0.8, 14)])
    build(13, lay, [prop(FREEZE_GEM, "FreezeGem", (0, 0.36, -11), "freezeGem"),
                    monster(GRUNT, "grunt", (0, 0, 1))])

    # 14: the shrink mushroom and a keeper, a grunt on the left; a bridge over a gap before the goal.
    L, W = 42, 14
    lay = {"length": L, "width": W,
           "ground": [((0, -0.5, -6), (W, 1, 30)), ((0, -0.5, 11.5), (3.4, 1, 5)), ((0, -0.5, 17.5), (W, 1, 7)),
                      ms.apron(L, W)],
           "walls": side_rails([(-31, 9)], W) + side_rails([(14, 21)], W) + [((0, 0.5, -31.25), (W + 1, 1, 0.5))],
           "coins": [(0, 0.6, -14), (2, 0.6, -8), (2, 0.6, -2), (0, 0.6, 4), (0, 0.6, 11.5)],
           "stars": [(-4.5, 0.8, -10), (4.5, 0.8, 5), (-4.5, 0.8, 17)]}
    build(14, lay, [prop(SHRINK_MUSHROOM, "ShrinkMushroom", (0, 0.44, -13), "mushroom"),
                    monster(GRUNT, "grunt", (-4.5, 0, 4))] + keeper(L / 2 - 2.5))
    # 15: the float bubble lifts the grunt that blocks a narrow gate; a sleeping one by the goal.
    L, W = 42, 14
    lay = field(L, W)
    lay["walls"] += cross_wall(3, W, gap=(-1.6, 1.6), height=1.6, thick=1.0)
    lay.update(coins=[(0, 0.6, -14), (-1, 0.6, -9), (0, 0.6, -4), (0, 0.6, 3), (2, 0.6, 9), (0, 0.6, 14)],
               stars=[(4.5, 0.8, -8), (-4.5, 0.8, 6), (4.5, 0.8, 14)])
    build(15, lay, [prop(FLOAT_BUBBLE, "FloatBubble", (0, 0.6, -10), "bubble"),
                    monster(GRUNT, "grunt", (0, 0, 0.5)), monster(SLEEPING_GRUNT, "sleeper", (-4, 0, 12), yaw=150)])

    # Its bonus level: a bridge of coins over the void. One push up the middle wins; the coins lead off to
    # the left first, then along a slant over the bridge to the goal: a push to the left, one home.
    L = 32
    bend, goal_z = (-2.2, -9.8), L / 2 - 2.5
    slant = [(round(bend[0] * (goal_z - z) / (goal_z - bend[1]), 2), 0.6, z) for z in (-4, -1.5, 1, 3.5, 8, 10)]
    lay = {"length": L, "width": 12,
           "ground": [((0, -0.5, -11), (12, 1, 10)), ((0, -0.5, 0), (4.4, 1, 12)), ((0, -0.5, 11), (12, 1, 10)),
                      ms.apron(L)],
           "walls": side_rails([(-26, -6), (6, 16)], 12) + [((0, 0.5, -26.25), (13, 1, 0.5))],
           "coinValue": 3,
           "coins": [(-1.1, 0.6, -11.4), (bend[0], 0.6, bend[1])] + slant, "stars": []}
    build(15, lay, bonus=True)


    # 16: a low wall, then satellite posts either side of a bridge; the gap after it wants a stop and a flick.
    L, W = 42, 14
    lay = {"length": L, "width": W,
           "ground": [((0, -0.5, -10), (W, 1, 22)), ((0, -0.5, 5), (2.4, 1, 8)), ((0, -0.5, 17), (W, 1, 8)),
                      ms.apron(L, W)],
           "walls": side_rails([(-31, 1)], W) + side_rails([(13, 21)], W) + [((0, 0.5, -31.25), (W + 1, 1, 0.5))]
                    + cross_wall(-10, W),
           "coins": [(0, 0.6, -14), (0, 1.9, -10), (0, 0.6, -7), (0, 0.6, -3), (0, 0.6, 3), (0, 0.6, 7), (0, 0.6, 15)],
           "stars": [(-1.2, 0.8, -3), (0, 0.8, 5), (3.5, 0.8, 14.5)]}
    build(16, lay, [prop(SATELLITE_POST, "SatellitePost", (-3.2, 0, -3), "satLeft"),
                    prop(SATELLITE_POST, "SatellitePost", (3.2, 0, -3), "satRight"),
                    monster(GRUNT, "grunt", (3, 0, 17))])

    # 17: a spinning bar in the middle of a walled lane, a grunt and a low wall before the goal.
    L, W = 42, 14
    lay = field(L, W)
    lay["walls"] += [((-5, 0.75, 0), (4, 1.5, 8)), ((5, 0.75, 0), (4, 1.5, 8))] + cross_wall(13, W)
    lay.update(coins=[(0, 0.6, -14), (0, 0.6, -8), (0, 0.6, -3.5), (0, 0.6, 3.5), (2, 0.6, 9), (0, 1.9, 13)],
               stars=[(-3, 0.8, -8), (2.2, 0.8, 0), (-3, 0.8, 10.5)])
    build(17, lay, [prop(SPINNING_BAR, "SpinningBar", (0, 0, 0), "bar"), monster(GRUNT, "grunt", (-4.5, 0, 8))])

    # 18: bouncy balls across the approach to the goal, a turret on the left, a low wall before the goal.
    L, W = 42, 14
    lay = field(L, W)
    lay["walls"] += cross_wall(14, W)
    lay.update(coins=[(2, 0.6, -14), (3, 0.6, -9), (1, 0.6, -4), (1, 0.6, 2), (0, 0.6, 8), (0, 1.9, 14)],
               stars=[(-4, 0.8, -10), (5, 0.8, 9.5), (2.5, 2.2, 14)])
    build(18, lay, [prop(TURRET_BALL, "TurretBall", (-4.5, 0, 2), "turret"),
                    prop(BOUNCY_BALL, "BouncyBall", (-2.5, 0.55, 8), "bouncyLeft"),
                    prop(BOUNCY_BALL, "BouncyBall", (2.5, 0.55, 8), "bouncyRight"),
                    prop(BOUNCY_BALL, "BouncyBall", (0, 0.55, 10), "bouncyMiddle")])

    # 19: the raft again, over a wider river; floating balls drifting on the far bank, a shooter by the goal.
    L, W = 44, 14
    gap = (-3.0, 6.0)
    lay = split_field(L, W, [gap])
    berth = RAFT[0] / 2 + 0.1
    kerb = W / 2 - berth
    lay["walls"] += [((sx * (berth + kerb / 2), 0.175, gap[0] - 0.2), (kerb, 0.35, 0.4)) for sx in (-1, 1)]
    lay.update(coins=[(0, 0.6, -16), (0, 0.6, -10), (0, 0.6, -5.5), (0, 0.6, 8), (-2, 0.6, 12), (0, 0.6, 17)],
               stars=[(5.5, 0.8, -13), (0, 1.0, 1.5), (-4.5, 0.8, 16)])
    build(19, lay, [river(gap[0], gap[1], W), raft("raft", gap[0], gap[1]),
                    prop(FLOATING_BALL, "FloatingBall", (-2, 1.0, 9), "floatLeft"),
                    prop(FLOATING_BALL, "FloatingBall", (2.5, 1.0, 12), "floatRight"),
                    monster(SHOOTER, "shooter", (5, 0, 15), yaw=225)])

    # 20: the finale: a turret and ice blocks on the field, a moon round the bridge's foot, a gap after
    # the bridge and a keeper.
    L, W = 46, 14
    lay = {"length": L, "width": W,
           "ground": [((0, -0.5, -7), (W, 1, 32)), ((0, -0.5, 12), (2.6, 1, 6)), ((0, -0.5, 19), (W, 1, 8)),
                      ms.apron(L, W)],
           "walls": side_rails([(-33, 9)], W) + side_rails([(15, 23)], W) + [((0, 0.5, -33.25), (W + 1, 1, 0.5))]
                    + [((-4.5, 0.75, -9), (5, 1.5, 1)), ((4.5, 0.75, -9), (5, 1.5, 1))],
           "ice": [(-1.2, 0.6, -4), (4.8, 0.6, 1)],
           "coins": [(0, 0.6, -16), (0, 0.6, -11), (-3, 0.6, -3), (-3, 0.6, 3), (0, 0.6, 8), (0, 0.6, 12),
                     (0, 0.6, 16)],
           "stars": [(4.5, 0.8, -6), (3.4, 0.8, 2.6), (-4.5, 0.8, 19)]}
    build(20, lay, [prop(TURRET_BALL, "TurretBall", (2.5, 0, -2), "turret"),
                    prop(SATELLITE_POST, "SatellitePost", (0, 0, 6), "sat")] + keeper(L / 2 - 2.5))
    # Its bonus level: a wide field and a bend of coins out to the right and back to the goal, two
    # abreast. One push up the middle wins; a push out to the bend and one home gather every coin.
    L, W = 34, 14
    lay = field(L, W)
    start, bend, goal = (0, -14), (4.5, 0), (0, L / 2 - 2.5)
    legs = [(start, bend, [i / 4.5 for i in range(1, 5)]), (bend, goal, [(i - 0.5) / 3.5 for i in range(1, 4)])]
    coins = [(round(a[0] + t * (b[0] - a[0]) + dx, 2), 0.6, round(a[1] + t * (b[1] - a[1]), 2))
             for a, b, ts in legs for t in ts for dx in (-0.45, 0.45)]
    lay.update(coinValue=3, coins=coins, stars=[])
    build(20, lay, bonus=True)
