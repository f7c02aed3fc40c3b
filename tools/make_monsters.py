#!/usr/bin/env python3
"""Writes the monsters: their templates (looks, legs, health bar, death puff), their clips and one
animator controller per monster, the shooter's projectile, and the monster test arena.

    python3 tools/make_monsters.py      (from the repository root; then run `zarno --validate`)

Every monster shares one rig, so that one set of clips moves them all:

    <monster>            NavMeshAgent, Animator, AudioSource, ZarnoEnemy (the root the agent moves)
      Rig                bob, lean, hop and squash of the whole figure (rests at the origin)
        Body             the round body's pivot: eyes, mouth and the kind's own parts hang on it
          EyeL, EyeR     eye pivots: blinks scale them, glances turn them
        LeftLeg          hip pivots (tags "LeftLeg" and "RightLeg"): their capsules are the colliders
        RightLeg         that kick the ball, swung by the clips
      HealthBar          a world canvas with the slider the monster finds among its children
      Puff               the poof that is left when the monster vanishes

Clip tracks hold absolute local values, so every pivot above rests at scale 1 and rotation 0 and the
rig at the origin; sizes live in the meshes under the pivots. Units: metres, seconds, degrees.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_scenes as ms  # noqa: E402  (the shared scene helpers and the level HUD)

ROOT = ms.ROOT
node = ms.node

# The values of the animator's "animation" parameter that the monster writes.
IDLE, RUN, ATTACK_A, ATTACK_B, ATTACK_C, JUMP, SHOOT, DISTRACT, DIE = 1, 2, 3, 4, 5, 6, 9, 10, 11

EYE_WHITE, PUPIL, MOUTH = "#FFFFFF", "#2B2230", "#5A1A28"
HEALTH_BACK, HEALTH_FILL = "#4A3426", "#FF5A5F"


def write(path, data):
    ms.write(path, data)


def mesh(name, shape, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=(0, 0, 0), shadows=True, children=None):
    m = {"type": "MeshRenderer", "mesh": shape, "color": color}
    if not shadows:
        m["castShadows"] = False
    return node(name, [m], children, position=list(pos), rotation=list(rot), scale=list(scale))


def pivot(name, pos, children, components=None, tag=None, rot=(0, 0, 0)):
    return node(name, components or [], children, tag=tag, position=list(pos), rotation=list(rot))


# ---------- the parts every monster is made of ----------
def eye(name, pos, size, look_in, lid=None):
    """A big eye: a white ball, a dark pupil on its front with a glint; `lid` (a colour) draws a
    half-closed lid over its top for a squinting kind."""
    r = size / 2
    parts = [
        mesh("White", "sphere", EYE_WHITE, scale=(size, size, size * 0.9), shadows=False),
        mesh("Pupil", "sphere", PUPIL, pos=(look_in, -0.01 * size, r * 0.72), scale=(size * 0.5,) * 3, shadows=False,
             children=[mesh("Glint", "sphere", EYE_WHITE, pos=(0.22, 0.26, 0.36), scale=(0.32, 0.32, 0.32),
                            shadows=False)]),
    ]
    if lid:
        parts.append(mesh("Lid", "sphere", lid, pos=(0, r * 0.42, r * 0.06), scale=(size * 1.08, size * 0.62, size),
                          rot=(-18, 0, 0), shadows=False))
    return pivot(name, pos, parts)


def leg(name, hip, length, width, foot, color, tag):
    """A leg hanging from its hip pivot; the pivot's capsule collider is the leg that kicks (when it
    carries its tag)."""
    fw, fh, fl = foot
    reach = length - fh / 2  # hip to the foot's centre
    return pivot(name, hip, [
        mesh("Thigh", "capsule", color, pos=(0, -reach / 2, 0), scale=(width, reach / 2, width)),
        mesh("Foot", "sphere", color, pos=(0, -reach, fl * 0.18), scale=(fw, fh, fl)),
    ], components=[{"type": "CapsuleCollider", "radius": round(max(width, fh) * 0.62, 3),
                    "height": round(length + fl * 0.2, 3), "center": [0, round(-length / 2, 3), round(fl * 0.1, 3)],
                    "friction": 0.4}], tag=tag)


def health_bar(height, width=120):
    """A world canvas floating over the monster: a dark rounded bar whose red fill is the slider."""
    return node("HealthBar", [
        ms.rect(size=(width, 22)),
        {"type": "Canvas", "worldSpace": True, "worldSize": [width, 22], "unitsPerMetre": 100},
        {"type": "ZarnoHealthBarCameraFace"},
    ], [
        node("Bar", [ms.stretch(), {"type": "Image", "color": HEALTH_BACK, "cornerRadius": 11,
                                    "raycastTarget": False},
                     {"type": "Slider", "value": 1, "fillRect": {"ref": "healthFill", "component": "RectTransform"}}], [
            node("Area", [ms.stretch(4)], [
                node("Fill", [ms.stretch(), {"type": "Image", "color": HEALTH_FILL, "cornerRadius": 7,
                                             "gradient": 0.25, "raycastTarget": False}], [
                    node("Shine", [ms.rect((0, 0.5), (1, 1), (0.5, 0.5), (0, -1), (-6, -3)),
                                   {"type": "Image", "color": "#FFFFFF55", "cornerRadius": 3,
                                    "raycastTarget": False}]),
                ], oid="healthFill"),
            ]),
        ]),
    ], position=[0, height, 0])


def puff(height, color):
    """The poof left where a monster vanishes: a burst of soft puffs of its colour and white."""
    return node("Puff", [
        {"type": "ParticleSystem", "playOnCreate": False, "looping": False, "rate": 0, "burstCount": 0,
         "lifetime": 0.7, "startSpeed": 3.2, "spread": 180, "startSize": 0.55, "endSize": 0.05,
         "startColor": "#FFFFFFF0", "endColor": color + "00", "gravity": -0.15, "maxParticles": 60},
        {"type": "AudioSource", "volume": 0.7},
        {"type": "ZarnoDeathPuff", "burst": 36, "sound": {"asset": "audio/monster_poof.wav"}},
    ], position=[0, height, 0])


def agent(radius, height):
    return {"type": "NavMeshAgent", "radius": radius, "height": height, "acceleration": 24, "angularSpeed": 540,
            "stoppingDistance": 0, "avoidance": 2}


# ---------- the looks ----------
class Look:
    """One monster's proportions and colours; parts() adds the kind's own pieces to the body."""

    def __init__(self, name, color, dark, light, body_y, body_size, hip, leg_length, leg_width, foot, eye_size,
                 eye_at, look_in=0.02, lid=False):
        self.name, self.color, self.dark, self.light = name, color, dark, light
        self.body_y, self.body_size = body_y, body_size
        self.hip, self.leg_length, self.leg_width, self.foot = hip, leg_length, leg_width, foot
        self.eye_size, self.eye_at, self.look_in, self.lid = eye_size, eye_at, look_in, lid

    def top(self):
        return self.body_y + self.body_size[1] / 2

    def radius(self):
        return max(self.body_size[0], self.body_size[2]) / 2

    def face(self):
        """Eyes and a mouth on the front (+z) of the body."""
        ex, ey, ez = self.eye_at
        lid = self.color if self.lid else None
        return [
            eye("EyeL", (-ex, ey, ez), self.eye_size, self.look_in, lid),
            eye("EyeR", (ex, ey, ez), self.eye_size, -self.look_in, lid),
        ]

    def parts(self):
        return []

    def body(self):
        bw, bh, bd = self.body_size
        shape = mesh("Shape", "sphere", self.color, scale=self.body_size)
        belly = mesh("Belly", "sphere", self.light, pos=(0, -bh * 0.2, bd * 0.2), scale=(bw * 0.62, bh * 0.5, bd * 0.62))
        # Smaller than the body and above the legs: a ball that meets the monster at its own height meets
        # a leg (which kicks) first; the body only stops what flies at it.
        collider = {"type": "SphereCollider", "radius": round(min(bw, bh, bd) * 0.34, 3), "center": [0, round(bh * 0.1, 3), 0],
                    "friction": 0.4, "bounciness": 0.2}
        return pivot("Body", (0, self.body_y, 0), [shape, belly] + self.face() + self.parts(), components=[collider])

    kicks = True  # the legs carry the tags that make the ball take their touch as a kick

    def rig(self):
        hx, hy = self.hip
        left, right = ("LeftLeg", "RightLeg") if self.kicks else (None, None)
        return pivot("Rig", (0, 0, 0), [
            self.body(),
            leg("LeftLeg", (-hx, hy, 0), self.leg_length, self.leg_width, self.foot, self.dark, left),
            leg("RightLeg", (hx, hy, 0), self.leg_length, self.leg_width, self.foot, self.dark, right),
        ])


def cheeks(x, y, z, size=0.2):
    """Two rosy cheeks under the eyes."""
    return [mesh("Cheek" + side, "sphere", "#FF8FB1", pos=(sx * x, y, z), scale=(size, size * 0.6, size * 0.4),
                 shadows=False) for side, sx in (("L", -1), ("R", 1))]


def mouth_grin(width, y, z, teeth=True):
    parts = [mesh("Mouth", "sphere", MOUTH, pos=(0, y, z), scale=(width, width * 0.32, width * 0.22), shadows=False)]
    if teeth:
        for side, x in (("L", -1), ("R", 1)):
            parts.append(mesh("Tooth" + side, "box", EYE_WHITE, pos=(x * width * 0.2, y + width * 0.09, z + width * 0.06),
                              scale=(width * 0.15, width * 0.14, width * 0.08), shadows=False))
    return parts


class Grunt(Look):
    """The chaser: stout and low, a wide toothy grin, two little horns and cheeky brows."""

    def __init__(self, name="Grunt", color="#E5484D", dark="#B02F3A", light="#FF9C8F", horn="#FFF1D6"):
        super().__init__(name, color, dark, light, body_y=1.0, body_size=(1.4, 1.18, 1.25), hip=(0.34, 0.58),
                         leg_length=0.58, leg_width=0.24, foot=(0.32, 0.17, 0.44), eye_size=0.44,
                         eye_at=(0.25, 0.2, 0.46))
        self.horn = horn

    def parts(self):
        p = mouth_grin(0.46, -0.04, 0.58)
        for side, x in (("L", -1), ("R", 1)):
            p.append(mesh("Horn" + side, "cone", self.horn, pos=(x * 0.34, 0.6, 0.0), scale=(0.2, 0.32, 0.2),
                          rot=(0, 0, -x * 22)))
            p.append(mesh("Brow" + side, "box", self.dark, pos=(x * 0.25, 0.47, 0.5), scale=(0.28, 0.07, 0.08),
                          rot=(0, 0, x * 16), shadows=False))
        return p


class Keeper(Look):
    """The goalkeeper: tall on long legs, big yellow gloves at its sides and a white headband."""

    def __init__(self):
        super().__init__("Keeper", "#3D6FE0", "#284BA8", "#8FB4FF", body_y=1.55, body_size=(1.2, 1.55, 1.1),
                         hip=(0.3, 0.9), leg_length=0.9, leg_width=0.22, foot=(0.3, 0.16, 0.44), eye_size=0.42,
                         eye_at=(0.23, 0.32, 0.42))

    def parts(self):
        p = mouth_grin(0.36, 0.02, 0.52, teeth=False) + cheeks(0.36, 0.1, 0.44)
        p.append(mesh("Band", "cylinder", "#FFFFFF", pos=(0, 0.56, 0), scale=(1.02, 0.07, 0.94)))
        for side, x in (("L", -1), ("R", 1)):
            p.append(mesh("Glove" + side, "sphere", "#FFD23F", pos=(x * 0.72, -0.05, 0.22), scale=(0.4, 0.42, 0.36),
                          children=[mesh("Cuff", "cylinder", "#FFFFFF", pos=(-x * 0.3, 0, 0), rot=(0, 0, 90),
                                         scale=(0.7, 0.12, 0.7))]))
        return p


class Shooter(Look):
    """The shooter: a round body with a snout it spits balls from, squinting eyes and an antenna."""

    def __init__(self):
        super().__init__("Shooter", "#A65BE8", "#7438B8", "#D7B0FF", body_y=0.98, body_size=(1.25, 1.15, 1.2),
                         hip=(0.32, 0.56), leg_length=0.56, leg_width=0.22, foot=(0.3, 0.16, 0.42), eye_size=0.4,
                         eye_at=(0.26, 0.24, 0.44), lid=True)

    def parts(self):
        return [
            mesh("Snout", "cylinder", self.dark, pos=(0, -0.1, 0.6), rot=(90, 0, 0), scale=(0.34, 0.14, 0.34),
                 children=[mesh("Rim", "cylinder", "#2B2230", pos=(0, 0.85, 0), scale=(0.7, 0.25, 0.7), shadows=False)]),
            pivot("Muzzle", (0, -0.1, 0.95), []),
            mesh("Antenna", "cylinder", self.dark, pos=(0, 0.7, -0.05), rot=(-12, 0, 0), scale=(0.05, 0.16, 0.05),
                 children=[mesh("Tip", "sphere", "#FFD23F", pos=(0, 1.1, 0), scale=(3.2, 0.9, 3.2))]),
        ]


class Distractible(Look):
    """The curious one: very round, wide-eyed, with a bobble on a springy stalk and round ears."""

    def __init__(self):
        super().__init__("Distractible", "#1DB5A6", "#12867B", "#8FEBDD", body_y=0.95, body_size=(1.25, 1.2, 1.2),
                         hip=(0.31, 0.55), leg_length=0.55, leg_width=0.22, foot=(0.3, 0.16, 0.42), eye_size=0.5,
                         eye_at=(0.24, 0.2, 0.44), look_in=0.0)

    def parts(self):
        p = cheeks(0.4, -0.04, 0.47) + [
             mesh("Mouth", "sphere", MOUTH, pos=(0, -0.06, 0.59), scale=(0.16, 0.12, 0.1), shadows=False),
             mesh("Stalk", "cylinder", self.dark, pos=(0, 0.72, 0), scale=(0.05, 0.18, 0.05),
                  children=[mesh("Bobble", "sphere", "#FF6FA8", pos=(0, 1.15, 0), scale=(4.0, 1.15, 4.0))])]
        for side, x in (("L", -1), ("R", 1)):
            p.append(mesh("Ear" + side, "sphere", self.dark, pos=(x * 0.56, 0.36, -0.05), scale=(0.26, 0.3, 0.16),
                          rot=(0, 0, x * 30)))
        return p


class Minion(Grunt):
    """The grunt's little follower: its look, paler and smaller (the whole figure is scaled down). Its
    legs only bump the ball: a leg with no monster above it would kick with the full default strength."""

    kicks = False

    def __init__(self):
        super().__init__("Minion", color="#FF7F86", dark="#D0505C", light="#FFC2BC", horn="#FFE6C4")


# ---------- clips ----------
def key(t, v):
    return {"t": round(t, 4), "v": v}


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [key(t, v) for t, v in keys]}


def event(t, fn):
    return {"time": t, "function": fn}


LEGS = ("Rig/LeftLeg", "Rig/RightLeg")
EYES = ("Rig/Body/EyeL", "Rig/Body/EyeR")


def blink(t0):
    return [(0, [1, 1, 1]), (t0, [1, 1, 1]), (t0 + 0.06, [1, 0.1, 1]), (t0 + 0.14, [1, 1, 1])]


CLIPS = {}  # asset path -> clip data, as written


def clip(name, length, loop, tracks, events=()):
    data = {"name": name, "loop": loop, "length": length, "tracks": tracks}
    if events:
        data["events"] = list(events)
    path = f"clips/{name}.json"
    write(path, data)
    CLIPS[path] = data
    return path


def quiet_clips(clips, prefix):
    """The same clips without their events, for a figure with no monster of its own to call."""
    quiet = {}
    for value, path in clips.items():
        data = dict(CLIPS[path])
        data.pop("events", None)
        data["name"] = prefix + data["name"].split("-", 1)[1]
        quiet[value] = f"clips/{data['name']}.json"
        write(quiet[value], data)
    return quiet


def idle_clip(kind, hum_at):
    """Idle: three slow breaths with a blink and a contented hum; long, so that monsters hum now and
    then rather than all the time, each kind at its own moment of the breath so that they never hum
    in chorus."""
    breath = 1.6
    bob, squash = [], []
    for i in range(3):
        t = i * breath
        bob += [(t, 0), (t + breath / 2, 0.05)]
        squash += [(t, [1.03, 0.97, 1.03]), (t + breath / 2, [0.99, 1.02, 0.99])]
    bob.append((3 * breath, 0))
    squash.append((3 * breath, [1.03, 0.97, 1.03]))
    return clip(f"{kind}-idle", 3 * breath, True, [
        track("Rig", "position.y", bob), track("Rig", "scale", squash),
        track(EYES[0], "scale", blink(2.9) + [(3 * breath, [1, 1, 1])]),
        track(EYES[1], "scale", blink(2.9) + [(3 * breath, [1, 1, 1])]),
    ], [event(hum_at, "OnIdleSound")])


def monster_clips():
    """The clips every monster shares, by the id that selects them (the idle clips are each kind's)."""
    clips = {}
    # Run: a quick waddle, four footfalls in 0.48 s (two strides of each leg), as the run sound's four
    # thuds; a foot strikes when it is furthest forward, where the figure is lowest.
    step = 0.12
    left = [(k * step, [-34 if k % 2 == 0 else 34, 0, 0]) for k in range(5)]
    right = [(k * step, [34 if k % 2 == 0 else -34, 0, 0]) for k in range(5)]
    low_high = [(k * step / 2, 0 if k % 2 == 0 else 0.09) for k in range(9)]
    sway = [(k * step, [9, 0, 4 if k % 2 == 0 else -4]) for k in range(5)]
    clips[RUN] = clip("monster-run", 4 * step, True, [
        track(LEGS[0], "rotation", left), track(LEGS[1], "rotation", right),
        track("Rig", "position.y", low_high), track("Rig", "rotation", sway),
    ], [event(0.0, "OnRunSound")])

    # Attacks: each a wind-up, a swing whose sound starts with it, a hold while the foot is out, a
    # return, and the end event that counts the attack. Negative angles about x swing a foot forward; the
    # kicking foot also turns in toward the middle, where the ball is.
    def attack(name, length, tracks, sound_at):
        return clip(name, length, False, tracks, [event(sound_at, "OnAttackSound"), event(length, "OnAttackFinished")])

    # A: a front kick with the right leg, leaning back into it.
    clips[ATTACK_A] = attack("monster-attack-a", 0.7, [
        track(LEGS[1], "rotation", [(0, [0, 0, 0]), (0.14, [38, 0, 0]), (0.26, [-80, -18, 0]), (0.44, [-72, -18, 0]),
                                    (0.62, [0, 0, 0])]),
        track(LEGS[0], "rotation", [(0, [0, 0, 0]), (0.26, [12, 0, 0]), (0.62, [0, 0, 0])]),
        track("Rig", "rotation", [(0, [0, 0, 0]), (0.14, [-2, 0, 0]), (0.26, [-6, 0, 0]), (0.5, [-3, 0, 0]),
                                  (0.7, [0, 0, 0])]),
        track("Rig", "position.y", [(0, 0), (0.14, -0.04), (0.3, 0.06), (0.7, 0)]),
    ], 0.12)
    # B: an axe kick with the left leg: up high, then down through the ball with the long whoosh.
    clips[ATTACK_B] = attack("monster-attack-b", 0.8, [
        track(LEGS[0], "rotation", [(0, [0, 0, 0]), (0.12, [20, 0, 0]), (0.3, [-125, 16, 0]), (0.46, [-45, 16, 0]),
                                    (0.56, [-40, 10, 0]), (0.74, [0, 0, 0])]),
        track("Rig", "rotation", [(0, [0, 0, 0]), (0.12, [4, -14, 0]), (0.3, [-10, 10, 0]), (0.46, [10, 6, 0]),
                                  (0.8, [0, 0, 0])]),
        track("Rig", "position.y", [(0, 0), (0.3, 0.1), (0.46, -0.03), (0.8, 0)]),
    ], 0.1)
    # C: a hop with both feet kicking out one after the other, landing with a squash on the thud.
    clips[ATTACK_C] = attack("monster-attack-c", 0.75, [
        track(LEGS[0], "rotation", [(0, [0, 0, 0]), (0.1, [25, 0, 0]), (0.22, [-85, 15, 0]), (0.4, [0, 0, 0])]),
        track(LEGS[1], "rotation", [(0, [0, 0, 0]), (0.2, [25, 0, 0]), (0.34, [-85, -15, 0]), (0.46, [0, 0, 0])]),
        track("Rig", "position.y", [(0, 0), (0.08, -0.06), (0.24, 0.42), (0.4, 0), (0.75, 0)]),
        track("Rig", "scale", [(0, [1, 1, 1]), (0.08, [1.08, 0.9, 1.08]), (0.24, [0.95, 1.06, 0.95]),
                               (0.42, [1.14, 0.84, 1.14]), (0.56, [1, 1, 1])]),
    ], 0.1)
    # Jump (the keeper's attack on a high ball): crouch, spring up with the legs kicking high, land.
    clips[JUMP] = clip("monster-jump", 0.9, False, [
        track("Rig", "position.y", [(0, 0), (0.12, -0.1), (0.42, 1.5), (0.72, 0), (0.9, 0)]),
        track("Rig", "scale", [(0, [1, 1, 1]), (0.12, [1.12, 0.84, 1.12]), (0.3, [0.92, 1.1, 0.92]),
                               (0.72, [1.12, 0.86, 1.12]), (0.85, [1, 1, 1])]),
        track(LEGS[0], "rotation", [(0, [0, 0, 0]), (0.3, [-30, 0, -12]), (0.45, [-70, 0, -18]), (0.7, [0, 0, 0])]),
        track(LEGS[1], "rotation", [(0, [0, 0, 0]), (0.3, [-30, 0, 12]), (0.45, [-70, 0, 18]), (0.7, [0, 0, 0])]),
    ], [event(0.9, "OnAttackFinished")])
    # Shoot: a breath in (the body swells), then the spit: the ball leaves with the poomf.
    clips[SHOOT] = clip("monster-shoot", 0.8, False, [
        track("Rig/Body", "scale", [(0, [1, 1, 1]), (0.26, [1.12, 1.1, 1.04]), (0.32, [0.9, 0.92, 1.08]),
                                    (0.5, [1, 1, 1])]),
        track("Rig", "rotation", [(0, [0, 0, 0]), (0.26, [-10, 0, 0]), (0.3, [0, 0, 0]), (0.36, [4, 0, 0]),
                                  (0.6, [0, 0, 0])]),
        track("Rig", "position.y", [(0, 0), (0.26, 0.05), (0.36, -0.03), (0.6, 0)]),
    ], [event(0.3, "OnShootSound"), event(0.3, "OnShootObject")])
    # Distract: a puzzled wobble from side to side, the eyes glancing about, and a "huh?".
    wobble = [(0, [0, 0, 0]), (0.3, [0, 0, 12]), (0.9, [0, 0, -12]), (1.5, [0, 0, 10]), (2.1, [0, 0, -8]),
              (2.4, [0, 0, 0])]
    glance = [(0, [0, 0, 0]), (0.4, [0, -28, 0]), (1.0, [0, 28, 0]), (1.6, [-12, -20, 0]), (2.1, [0, 12, 0]),
              (2.4, [0, 0, 0])]
    clips[DISTRACT] = clip("monster-distract", 2.4, True, [
        track("Rig", "rotation", wobble), track(EYES[0], "rotation", glance), track(EYES[1], "rotation", glance),
        track("Rig", "position.y", [(0, 0), (0.6, 0.06), (1.2, 0), (1.8, 0.06), (2.4, 0)]),
    ], [event(0.2, "OnDistractSound")])
    # Die: eyes squeezed shut, a dizzy swell and shake, then a spin down to almost nothing, held: the
    # monster is removed two seconds after its last attack, and its puff covers the last of it.
    clips[DIE] = clip("monster-die", 2.4, False, [
        track("Rig", "scale", [(0, [1, 1, 1]), (0.2, [1.14, 0.86, 1.14]), (0.4, [0.94, 1.08, 0.94]),
                               (0.6, [1.06, 0.95, 1.06]), (1.3, [1, 1, 1]), (1.9, [0.3, 0.3, 0.3])]),
        track("Rig", "rotation", [(0, [0, 0, 0]), (0.3, [0, 0, 10]), (0.5, [0, 0, -10]), (0.7, [0, 0, 6]),
                                  (1.3, [0, 90, 0]), (1.9, [0, 540, 0])]),
        track(EYES[0], "scale", [(0, [1, 1, 1]), (0.12, [1.1, 0.12, 1])]),
        track(EYES[1], "scale", [(0, [1, 1, 1]), (0.12, [1.1, 0.12, 1])]),
    ])
    return clips


def controller(name, clips, values):
    """The monster's controller: the clips its ids select. Actions play to their end, so the next
    frame's fresh choice of attack cannot cut a swing off before its OnAttackFinished."""
    play_to_end = {ATTACK_A, ATTACK_B, ATTACK_C, JUMP, SHOOT, DIE}
    states = []
    for v in values:
        s = {"value": v, "clip": clips[v]}
        if v in play_to_end:
            s["playToEnd"] = True
            s["crossFade"] = 0.05
        states.append(s)
    write(f"animators/{name}.json", {"parameter": "animation", "default": IDLE, "crossFade": 0.12, "states": states})
    return f"animators/{name}.json"


# ---------- the monsters ----------
SOUNDS = {"idleSound": "monster_idle", "runSound": "monster_run", "attack3Sound": "monster_attack_a",
          "attack4Sound": "monster_attack_b", "attack5Sound": "monster_attack_c", "shootSound": "monster_shoot",
          "distractSound": "monster_distract"}


def enemy(**fields):
    e = {"type": "ZarnoEnemy", "attackForce": 9, "attackCount": 3, "attackRange": 2.2, "runRange": 8,
         "runSpeed": 4.5, "attackSpeed": 6, "attackInterval": 1, "attackAnimations": [ATTACK_A, ATTACK_B, ATTACK_C]}
    for field, clip_name in SOUNDS.items():
        e[field] = {"asset": f"audio/{clip_name}.wav"}
    e.update(fields)
    return e


def monster(look, animator, behaviour, extra=(), scale=1.0, bar=True):
    components = [agent(round(look.radius() * scale, 3), round(look.top() * scale, 3)),
                  {"type": "Animator", "controller": {"asset": animator}},
                  {"type": "AudioSource", "volume": 0.55}] + list(extra)
    if behaviour:
        components.append(behaviour)
    children = [look.rig()]
    if bar:
        children.append(health_bar(look.top() + 0.42))
    children.append(puff(look.body_y, look.color))
    o = node(look.name, components, children)
    if scale != 1.0:
        o["scale"] = [scale, scale, scale]
    return o


def monsters(shared):
    everyday = [IDLE, RUN, ATTACK_A, ATTACK_B, ATTACK_C, DIE]
    kinds = {}
    for kind, hum_at in (("grunt", 1.0), ("keeper", 2.2), ("shooter", 3.4), ("distractible", 4.1)):
        kinds[kind] = {**shared, IDLE: idle_clip(kind, hum_at)}
    grunt = monster(Grunt(), controller("grunt", kinds["grunt"], everyday), enemy())
    keeper = monster(Keeper(), controller("keeper", kinds["keeper"], everyday[:5] + [JUMP, DIE]),
                     enemy(isKeeper=True, runRange=6, runSpeed=5, attackSpeed=7, attackRange=2.4, attackForce=11))
    shooter = monster(Shooter(), controller("shooter", kinds["shooter"], everyday[:5] + [SHOOT, DIE]),
                      enemy(isShoot=True, runRange=3, attackRange=2, attackForce=7, shootRange=14, shootForce=1500, shootInterval=2.5,
                            shootObject={"template": PROJECTILE}, shootFrom={"ref": "muzzle"}))
    set_id(shooter, "Rig/Body/Muzzle", "muzzle")
    distractible = monster(Distractible(), controller("distractible", kinds["distractible"], everyday[:5] + [DISTRACT, DIE]),
                           enemy(isDistract=True, distractTag="Toy", runRange=7, attackForce=8),
                           extra=[{"type": "SphereCollider", "isTrigger": True, "radius": 2.6, "center": [0, 0.8, 0]}])
    # The minion plays whatever its monster plays (the grunt's ids); its clips call nothing (it has no
    # monster component; the grunt makes the sounds).
    minion = monster(Minion(), controller("minion", quiet_clips({v: kinds["grunt"][v] for v in everyday}, "minion-"),
                                          everyday),
                     {"type": "ZarnoEnemyFollow"}, scale=0.6, bar=False)
    # A grunt asleep in its place: its monster and agent stay off until the ball comes within 4 m, then
    # it wakes and plays as any grunt.
    sleeper = monster(Grunt(), controller("grunt", kinds["grunt"], everyday), dict(enemy(), enabled=False),
                      extra=[{"type": "ZarnoSleepingAgent", "activateRange": 4}])
    sleeper["name"] = "SleepingGrunt"
    sleeper["components"][0]["enabled"] = False
    for name, o in (("Grunt", grunt), ("Keeper", keeper), ("Shooter", shooter), ("Distractible", distractible),
                    ("Minion", minion), ("SleepingGrunt", sleeper)):
        write(f"templates/monsters/{name}.json", o)


def set_id(root, path, oid):
    o = root
    for name in path.split("/"):
        o = next(c for c in o.get("children", []) if c["name"] == name)
    o["id"] = oid


PROJECTILE = "templates/monsters/Projectile.json"


def projectile():
    """The shooter's ball: heavy enough to push the ball (twice its mass), gone after a few seconds."""
    write(PROJECTILE, node("Projectile", [
        {"type": "RigidBody", "mass": 3, "drag": 0.1, "angularDrag": 0.5, "continuousCollision": True},
        {"type": "SphereCollider", "radius": 0.3, "friction": 0.5, "bounciness": 0.4},
        {"type": "ZarnoShootObject", "cleanupDelay": 4},
    ], [mesh("Goo", "sphere", "#C58CFF", scale=(0.6, 0.6, 0.6), children=[
        mesh("Glint", "sphere", "#FFFFFF", pos=(0.2, 0.24, -0.2), scale=(0.26, 0.26, 0.26), shadows=False)])],
        tag="ShootObject"))


def lineup():
    """Look development: the five monsters side by side, facing the camera, on a meadow."""
    palette = ms.THEMES[0][6]
    ground, _, _, sky_top, sky_bottom = palette
    objects = [
        node("Main Camera", [{"type": "Camera", "fieldOfView": 40, "nearClip": 0.3, "farClip": 120, "main": True}],
             tag="MainCamera", position=[0, 3.0, -10.5], rotation=[10, 0, 0]),
        node("Sky", [{"type": "RenderSettings", "skyTop": sky_top, "skyBottom": sky_bottom, "fogMode": "linear",
                      "fogColor": sky_bottom, "fogStart": 30, "fogEnd": 90}]),
        node("Sun", [{"type": "Light", "color": "#FFF6E8", "intensity": 0.75, "ambientColor": "#8A8FA3", "shadows": True,
                      "shadowStrength": 0.6, "shadowDistance": 30, "shadowSoftness": 1.5}], rotation=[50, 35, 0]),
        ms.box("Ground", (0, -0.5, 0), (30, 1, 30), ground, tag="Ground"),
    ]
    for i, name in enumerate(("Grunt", "Keeper", "Shooter", "Distractible", "Minion")):
        overrides = {name: {"position": [-4.6 + 2.3 * i, 0, 0], "rotation": [0, 180, 0]}}
        if name == "Minion":
            overrides[name]["components"] = {"ZarnoEnemyFollow": {"following": {"ref": "grunt", "component": "ZarnoEnemy"}}}
        objects.append({"template": f"templates/monsters/{name}.json", "id": name.lower(), "overrides": overrides})
    write("scenes/MonsterLineup.json", {"objects": objects})


def place(template, oid, position, yaw=180, overrides=None):
    """A monster placed in a scene by its template, turned to face the ball's end of the arena."""
    name = template.split("/")[-1].split(".")[0]
    o = {name: {"position": list(position), "rotation": [0, yaw, 0]}}
    o.update(overrides or {})
    return {"template": template, "id": oid, "overrides": o}


def arena_scene():
    """MonsterArena: a playable level with one monster of each kind between the ball and the goal.

    The grunt waits beside the path with its minion; the distractible monster stands by a ramp down
    which its toy rolls into its trigger; the shooter spits balls from the right flank; the keeper
    guards the goal between the two goal markers."""
    palette = ms.THEMES[0][6]
    ground, wall, accent, _, _ = palette
    length, width = 40, 14
    half = length / 2
    start_z, goal_z = -half + 3, half - 2.5
    parts = [ms.box("Ground0", (0, -0.5, 0), (width, 1, length), ground, nav="walkable", tag="Ground"),
             ms.box("Ground1", *ms.apron(length, width), ground, nav="walkable", tag="Ground")]
    for i, (pos, size) in enumerate(ms.rails(length, width)):
        parts.append(ms.box(f"Wall{i}", pos, size, wall, nav="obstacle", tag="Surroundings"))
    # The toy's ramp against the left rail: the toy rolls down it toward the distractible monster.
    parts.append(ms.box("ToyRamp", (-5.2, 0.35, 9.6), (2.2, 0.25, 3.2), accent, rot=(-14, 0, 0), nav="obstacle",
                        tag="Ground"))
    parts.append(ms.goal_object(goal_z))
    parts.append(node("GoalLeft", [], position=[-2, 0, goal_z], oid="goalLeft"))
    parts.append(node("GoalRight", [], position=[2, 0, goal_z], oid="goalRight"))
    parts.append(node("Toy", [
        {"type": "RigidBody", "mass": 0.4, "drag": 0.3, "angularDrag": 0.4},
        {"type": "SphereCollider", "radius": 0.35, "friction": 0.6, "bounciness": 0.5},
        {"type": "MeshRenderer", "mesh": "ball", "color": "#FFD23F", "secondaryColor": "#2EC4F1"},
    ], tag="Toy", position=[-5.2, 1.0, 10.6], scale=[0.7, 0.7, 0.7]))
    for i, z in enumerate((-12, -8, -4, 0, 4, 8)):
        parts.append(ms.coin(i, (0.5 if i % 2 else -0.5, 0.6, z)))
    for i, pos in enumerate(((-5, 0.8, -9), (5, 0.8, 6), (0, 0.8, 12))):
        parts.append(ms.star(i, pos))
    grunt_ref = {"ref": "grunt", "component": "ZarnoEnemy"}
    monsters_placed = [
        place("templates/monsters/Grunt.json", "grunt", (-2.5, 0, -7)),
        place("templates/monsters/Minion.json", "minion", (-4.2, 0, -8.2), overrides={
            "Minion": {"position": [-4.2, 0, -8.2], "rotation": [0, 180, 0],
                       "components": {"ZarnoEnemyFollow": {"following": grunt_ref}}},
            "Minion/Puff": {"components": {"ZarnoDeathPuff": {"enemy": grunt_ref}}}}),
        place("templates/monsters/Distractible.json", "distractible", (-3.6, 0, 6.5)),
        place("templates/monsters/Shooter.json", "shooter", (4.8, 0, 2), yaw=215),
        place("templates/monsters/Keeper.json", "keeper", (0, 0, goal_z - 3.5), overrides={
            "Keeper": {"position": [0, 0, goal_z - 3.5], "rotation": [0, 180, 0],
                       "components": {"ZarnoEnemy": {"GoalLeft": {"ref": "goalLeft"},
                                                     "GoalRight": {"ref": "goalRight"}}}}}),
    ]
    ball_start = [0, 0.5, start_z]
    # The mesh's surface lies within a cell height above the ground: 2 cm, so the monsters stand on it.
    navigation = node("Navigation", [{"type": "NavMeshBuildSettings", "agentRadius": 0.6, "cellHeight": 0.02}])
    objects = [navigation,
        node("Main Camera", [{"type": "Camera", "fieldOfView": 55, "nearClip": 0.3, "farClip": 250, "main": True},
                             {"type": "ZarnoPlayerFollow", "SmoothFactor": 0.25}], tag="MainCamera",
             position=[0, ball_start[1] + 6.5, start_z - 8.5], rotation=[30, 0, 0]),
        node("BallHolder", [], [ms.ball_object(ms.BALLS[0][5])], position=ball_start),
    ] + ms.arena(palette, parts, length) + monsters_placed
    objects.append({"template": ms.LEVEL_HUD, "id": ms.HUD, "overrides": {ms.HINT_PATH: {"remove": True}}})
    write("scenes/MonsterArena.json", {"objects": objects})


def main():
    clips = monster_clips()
    projectile()
    monsters(clips)
    lineup()
    arena_scene()


if __name__ == "__main__":
    main()
