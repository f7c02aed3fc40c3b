#!/usr/bin/env python3
"""Writes the game's generated content: the splash and main menu scenes (the menu in main_menu.py), the
first theme's level scenes with their HUD and dialogs, the ball templates and the achievement catalogue.

    python3 tools/make_scenes.py        (from the repository root; then run `zarno --validate`)

Scenes are data: this script is only a faster way to lay them out consistently. Edit it and rerun
rather than editing the generated files by hand.
"""
import json
import os

import arena_look

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# ---------- palette and type scale (art direction) ----------
ORANGE, ORANGE_EDGE = "#FF9F1C", "#E07A00"
BLUE, BLUE_EDGE = "#2EC4F1", "#1C8FB8"
RED, RED_EDGE = "#FF5A5F", "#C73E43"
CREAM, BROWN = "#FFF8E7", "#6B4F3A"
TEXT_DARK = "#4A3426"
GOLD, VIOLET = "#FFC83D", "#9B5DE5"
SHADOW = "#00000040"
PRESSED_DARKEN = 0.92  # colour multiplier of a held button (the UI kit's templates use the same)

THEMES = [
    # name, displayName, levels, requireStars, coming, locked, palette (ground, wall, accent, skyTop, skyBottom)
    ("meadow", "Meadow", 20, 0, False, False, ("#7CC36A", "#C8935A", "#FF7A45", "#5FB4F0", "#DDF1FF")),
    # A theme that can be opened must have a scene for every level and every fifth level's bonus level;
    # one still coming soon (candy) has none.
    ("desert", "Desert", 20, 10, False, True, ("#E9C98B", "#C9673F", "#2EC4B6", "#7EC8E3", "#FDEBC8")),
    ("snow", "Snow", 20, 22, False, True, ("#E8F0F7", "#9CC9E4", "#D7263D", "#8DB8E8", "#EEF6FF")),
    ("candy", "Candy", 0, 40, True, True, ("#FFC6D9", "#A0E7C8", "#FF5A9E", "#FFB3D1", "#FFF0F6")),
]

BALLS = [
    # id, name, price, currency (0 coin, 1 gem), type (0 default, 1 skin, 2 special), colours, description
    ("classic", "Classic", 0, 0, 0, ("#FFFFFF", "#1E1E24"), "The ball every champion starts with."),
    ("sunny", "Sunny", 300, 0, 1, ("#FFD23F", "#EE6C4D"), "Bright as a summer afternoon."),
    ("ocean", "Ocean", 500, 0, 1, ("#E0FBFC", "#3D5A80"), "Cool blue patches, smooth roll."),
    ("forest", "Forest", 800, 0, 1, ("#C7F9CC", "#2D6A4F"), "Green and leafy."),
    ("berry", "Berry", 20, 1, 1, ("#FFE5EC", "#C9184A"), "Sweet red patches."),
    ("midnight", "Midnight", 35, 1, 1, ("#2B2D42", "#8D99AE"), "Dark as the night sky."),
    ("golden", "Golden", 2500, 0, 2, ("#FFE08A", "#B8860B"), "A trophy of a ball, shining gold."),
    ("rainbow", "Rainbow", 120, 1, 2, ("#FF99C8", "#7B2CBF"), "Every colour at once."),
]

# The sparkles of the special balls.
SPARKLE_COLOURS = {"golden": GOLD, "rainbow": "#FF6FB5"}

ACHIEVEMENTS = [
    {"target": 1, "displayName": "First Visit", "bonusType": 0, "bonus": 50, "type": 3,
     "description": "Open the achievements once."},
    {"target": 5, "displayName": "Regular", "bonusType": 0, "bonus": 150, "type": 3,
     "description": "Come back five times."},
    {"target": 20, "displayName": "Devoted Fan", "bonusType": 1, "bonus": 5, "type": 3,
     "description": "Come back twenty times."},
    {"target": 100, "displayName": "Coin Collector", "bonusType": 0, "bonus": 200, "type": 0,
     "description": "Pick up 100 coins."},
    {"target": 15, "displayName": "Star Gazer", "bonusType": 1, "bonus": 3, "type": 1,
     "description": "Earn 15 stars."},
    {"target": 50, "displayName": "Kick Master", "bonusType": 0, "bonus": 100, "type": 2,
     "description": "Kick the ball 50 times."},
    {"target": 3, "displayName": "Ball Fashion", "bonusType": 1, "bonus": 4, "type": 4,
     "description": "Own three balls."},
    {"target": 10, "displayName": "Winner", "bonusType": 0, "bonus": 250, "type": 5,
     "description": "Win ten levels."},
    {"target": 10, "displayName": "Never Give Up", "bonusType": 1, "bonus": 2, "type": 6,
     "description": "Fail ten times and keep playing."},
    {"target": 5, "displayName": "Shortcut", "bonusType": 0, "bonus": 80, "type": 7,
     "description": "Skip five levels."},
]


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------- UI building blocks ----------
def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max if anchor_max else anchor_min), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch(inset=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-2 * inset, -2 * inset))


def node(name, components, children=None, oid=None, active=True, tag=None, **kw):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    o.update(kw)
    o["components"] = components
    if children:
        o["children"] = children
    return o


def text(name, value, size=48, color=TEXT_DARK, align=4, oid=None, rt=None, outline=None, bold=True, key=None):
    """A label; with a key, its text comes from the language tables (the value is the English text)."""
    t = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "bold": bold,
         "raycastTarget": False, "bestFit": True, "minSize": 20}
    if outline:
        t["outlineWidth"] = 4
        t["outlineColor"] = outline
    components = [rt or stretch(12), t]
    if key:
        components.append({"type": "LocalizationText", "key": key})
    return node(name, components, oid=oid)


def panel(color=CREAM, edge=BROWN, radius=24):
    return {"type": "Image", "color": color, "cornerRadius": radius, "gradient": 0.06, "outlineWidth": 6,
            "outlineColor": edge, "shadowColor": SHADOW, "shadowOffset": [0, -10], "shadowSoftness": 14}


def binding(target, component, handler, **arg):
    b = {"target": {"ref": target}, "component": component, "handler": handler}
    b.update(arg)
    return b


def press(bindings):
    """What makes an element a game button: the click, and the press effect that shrinks it a little
    while held, on top of the Button's own sink and a darkening kept light so that the white label
    stays bright on the shrunk button."""
    return [{"type": "Button", "onClick": bindings, "pressedDarken": PRESSED_DARKEN}, {"type": "ZarnoButtonScale"}]


def button(name, label, rt, bindings, style="primary", oid=None, size=48, icon=None, active=True, key=None):
    fill, edge = {"primary": (ORANGE, ORANGE_EDGE), "secondary": (BLUE, BLUE_EDGE),
                  "danger": (RED, RED_EDGE)}[style]
    children = []
    if icon:
        children.append(node("icon", [stretch(18), {"type": "Image", "sprite": {"asset": f"ui/icons/{icon}.svg"},
                                                    "preserveAspect": True, "raycastTarget": False}]))
    if label:
        children.append(text("label", label, size, "#FFFFFF", outline=edge, key=key))
    return node(name, [rt, dict(panel(fill, edge)), *press(bindings)], children,
                oid=oid, active=active)


def video_button(name, label, rt, bindings, oid, size=52, key=None):
    """A button that starts a rewarded video: greyed with a waiting line under it until one is ready."""
    b = button(name, label, rt, bindings, "primary", oid=oid, size=size, key=key)
    loading_id = oid + "Loading"
    b["components"].append({"type": "CollectButton", "loading": {"ref": loading_id}})
    # Just above the button, on the dialog's cream panel.
    b["children"].append(text("loading", "Loading video...", 28, TEXT_DARK, oid=loading_id, bold=False, key="hud_loadingvideo",
                              rt=rect((0.5, 1), pivot=(0.5, 0), pos=(0, 8), size=(500, 40))))
    return b


def dim():
    return node("dim", [stretch(), {"type": "Image", "color": "#1E1E2480"}])


def canvas(children, match=None):
    """A canvas on the 1080 x 1920 reference. With `match` (the screen helper's two values: for screens
    up to 2:1, landscape and square ones among them, and for taller ones), its screen helper comes first
    and picks the canvas scaler's match by the screen's shape before anything else is laid out."""
    helper = []
    if match is not None:
        helper = [node("screenHelper", [rect((0.5, 0), pivot=(0.5, 0.5), size=(1080, 10)),
                                        {"type": "Image", "enabled": False, "raycastTarget": False},
                                        {"type": "ScreenHelper", "showBannerHolder": False,
                                         "matchWidthOrHeight_IPAD": match[0], "matchWidthOrHeight_20x9": match[1]}])]
    return node("Canvas", [rect(), {"type": "CanvasScaler", "referenceResolution": [1080, 1920],
                                    "matchWidthOrHeight": 0.5}, {"type": "Canvas"}], helper + children)


# The menus' match: screens up to 2:1 (landscape ones too) keep the reference's 1920 rows, taller ones
# its 1080 columns, so the menus' column always fits.
MENU_MATCH = (1, 0)
# The level's: its HUD sits in the screen's corners and its dialogs are at most 852 units tall, so a
# landscape screen may keep the half-way match (a 16:9 landscape canvas is 1920 x 1080 units) and its
# buttons stay as large under the thumb as on a portrait phone; tall phones keep the 1080 columns.
LEVEL_MATCH = (0.5, 0)


def landscape(rt):
    """The placement an element takes on screens wider than tall (LandscapeLayout), from a rect()."""
    return {"type": "LandscapeLayout", "anchorMin": rt["anchorMin"], "anchorMax": rt["anchorMax"],
            "pivot": rt["pivot"], "anchoredPosition": rt["anchoredPosition"], "sizeDelta": rt["sizeDelta"]}


def message_popup():
    return node("popups", [stretch()], [
        node("popup-message", [stretch(), {"type": "MessagePopupDialog",
                                           "titleText": {"ref": "msgTitle", "component": "Text"},
                                           "contentText": {"ref": "msgBody", "component": "Text"}}], [
            dim(),
            node("frame", [rect(size=(840, 560)), panel(), {"type": "PopIn"}], [
                # The title sits on an orange band over the frame's top edge.
                node("ribbon", [rect((0.5, 1), pivot=(0.5, 0.5), size=(640, 130)), panel(ORANGE, ORANGE_EDGE)]),
                text("title", "Message", 64, "#FFFFFF", oid="msgTitle", outline=ORANGE_EDGE,
                     rt=rect((0.5, 1), pivot=(0.5, 0.5), size=(620, 120))),
                text("content", "", 36, oid="msgBody", rt=rect((0, 0), (1, 1), size=(-72, -200), pos=(0, 10))),
                button("close", None, rect((1, 1), pivot=(0.5, 0.5), pos=(-10, -10), size=(112, 112)),
                       [binding("msgPopup", "MessagePopupDialog", "OnCloseClicked")], "danger", icon="close"),
            ]),
        ], oid="msgPopup", active=False),
    ])


def loading_overlay():
    return node("sceneLoading", [stretch(), {"type": "Image", "color": "#5FB4F0F0"}], [
        text("label", "Loading...", 64, "#FFFFFF", outline=BLUE_EDGE, rt=rect(size=(800, 140)), key="screen_loading"),
    ], oid="loading", active=False)


def currency_bar(coins_id, gems_id):
    def pill(name, x, icon, oid):
        return node(name, [rect((0, 1), pivot=(0, 1), pos=(x, -48), size=(300, 96)),
                           dict(panel(CREAM, BROWN, 48))], [
            node("icon", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(0, 0), size=(110, 110)),
                          {"type": "Image", "sprite": {"asset": f"ui/icons/{icon}.svg"}, "preserveAspect": True,
                           "raycastTarget": False}]),
            text("count", "0", 44, TEXT_DARK, align=5, oid=oid, rt=rect((0, 0), (1, 1), size=(-90, -16), pos=(20, 0))),
        ])
    return node("currency", [stretch()], [pill("coins", 96, "coin", coins_id), pill("gems", 480, "gem", gems_id)])


# ---------- the managers' scene ----------
def managers():
    themes = [{"displayName": d, "name": n, "levelNumbers": lv, "requireStars": rs, "comming": c, "defaultLocked": lk}
              for n, d, lv, rs, c, lk, _ in THEMES]
    balls = [{"id": i, "name": nm, "price": p, "currencyType": cur, "template": {"template": f"templates/balls/{i}.json"},
              "type": t, "description": desc, "icon": {"asset": f"ui/balls/{i}.png"}}
             for i, nm, p, cur, t, _, desc in BALLS]
    sound = {"type": "ZarnoSoundManager", "soundSource": {"ref": "soundObject", "component": "AudioSource"}}
    for field, clip in [("buttonClip", "button"), ("warningClip", "warning"), ("successClip", "success"),
                        ("startGameClip", "start_game"), ("winClip", "win"), ("loseClip", "lose"),
                        ("coinClip", "coin"), ("gemClip", "gem"), ("unlockClip", "unlock"),
                        ("colletCoinClip", "collect_coin"), ("collectStarClip", "collect_star")]:
        sound[field] = {"asset": f"audio/{clip}.wav"}
    return [
        node("CloudStat", [{"type": "CloudStat"}]),
        node("AdsManager", [{"type": "AdsManager"}]),
        node("DataManager", [{"type": "ZarnoDataManager", "startingCoins": 100, "startingGems": 5, "themes": themes,
                              "balls": balls, "archievementJSON": {"asset": "data/achievements.json"},
                              "dailyRewardDays": 7}]),
        node("SoundManager", [{"type": "AudioSource", "volume": 0.9}, sound], oid="soundObject"),
        # The music: the menus' loop outside the levels, a theme's loop in its levels (music/<theme>.ogg,
        # written by scripts/make-sounds); it sinks 10 dB under the win and lose sounds.
        node("MusicManager", [{"type": "ZarnoMusicManager", "menuTrack": {"asset": "music/menu.ogg"},
                               "levelTrack": "music/{0}.ogg", "volume": 0.8, "duckDb": 10,
                               "duckReleaseSeconds": 1.0}]),
        node("LocalizationManager", [{"type": "ZarnoLocalizationManager", "english": {"asset": "lang/english.txt"},
                                      "chinese": {"asset": "lang/chinese.txt"},
                                      "chineseTw": {"asset": "lang/chineseTw.txt"}}]),
        node("Notifications", [{"type": "ZarnoNotifications"}]),
    ]


def splash():
    # The main menu's 3D backdrop with its logo in the same place, so that the splash opens onto the
    # menu without a jump; the loading bar sits where the menu's play button will be.
    ui = canvas([
        main_menu.background(),
        node("safe", [stretch(), {"type": "SafeArea"}], main_menu.title_block() + [
            node("bar", [rect((0.5, 0.5), pos=(0, -110), size=(760, 72)), dict(panel(CREAM, BROWN, 36))], [
                node("fill", [stretch(10), {"type": "Image", "color": ORANGE, "cornerRadius": 26, "gradient": 0.2,
                                            "fillMethod": 1, "fillAmount": 0}], oid="bar"),
            ]),
            text("hint", "Loading...", 40, "#FFFFFF", outline=BLUE_EDGE, rt=rect((0.5, 0.5), pos=(0, -210), size=(600, 70)),
                 key="screen_loading"),
        ]),
    ], match=MENU_MATCH)
    objects = managers() + [
        node("Splash", [{"type": "SplashScene", "processBar": {"ref": "bar", "component": "Image"}}]),
        main_menu.backdrop(),
        ui,
    ]
    write("scenes/Splash.json", {"objects": objects})


# ---------- balls ----------
def ball_object(colours, name="Ball"):
    a, b = colours
    return node(name, [
        {"type": "RigidBody", "mass": 1, "drag": 0.4, "angularDrag": 0.6, "continuousCollision": True},
        {"type": "SphereCollider", "radius": 0.5, "friction": 0.6, "bounciness": 0.3},
        {"type": "MeshRenderer", "mesh": "ball", "color": a, "secondaryColor": b},
        {"type": "TrailRenderer", "time": 0.35, "startWidth": 0.45, "endWidth": 0.0, "startColor": "#80808080",
         "endColor": "#80808000"},
        {"type": "AudioSource", "volume": 0.9},
        # Tuned for a mouse in the default 540 x 960 window: a relaxed flick of the last finger step
        # (40-80 px) kicks 10-18 m/s toward the goal with a lift. On other screens the thresholds and
        # forces follow the screen height, so a thumb flick across the same share of a phone's screen
        # kicks the same.
        {"type": "ZarnoPlayerVilbo2", "kickUpForce": 0.12, "kickForwardForce": 0.24, "moveForce": 0.022,
         "maxSpeed": 12, "kickMaxSpeed": 16, "useImpulse": True, "SWIPE_THRESOLD": 25, "STOP_THRESOLD": 12,
         "maxKickForce": 18, "forceFactor": 1, "referenceScreenHeight": 960,
         "ballKickSound": {"asset": "audio/ball_kick.wav"}},
        {"type": "BallKickEffects", "dust": {"ref": "ballDust", "component": "ParticleSystem"}, "dustCount": 22,
         "ring": {"ref": "ballDustRing", "component": "ParticleSystem"}, "ringCount": 28},
    ], kick_dust(), tag="Ball")


def kick_dust():
    """A kick's dust, readable on a phone: a puff of soft blobs that swell as they fade, rising from
    under the ball, and a ring that runs out along the ground; both gone within half a second."""
    return [node("Dust", [{"type": "ParticleSystem", "playOnCreate": False, "looping": False, "rate": 0,
                           "lifetime": 0.45, "startSpeed": 2.4, "spread": 70, "startSize": 0.34, "endSize": 0.8,
                           "startColor": "#E8D3A8F0", "endColor": "#E8D3A800", "gravity": 0.25, "maxParticles": 48}],
                 oid="ballDust"),
            node("DustRing", [{"type": "ParticleSystem", "playOnCreate": False, "looping": False, "rate": 0,
                               "lifetime": 0.32, "startSpeed": 5.0, "spreadMin": 84, "spread": 90, "startSize": 0.3,
                               "endSize": 0.62, "startColor": "#FFF4DCE8", "endColor": "#F2E2BC00", "gravity": 0,
                               "maxParticles": 56}], oid="ballDustRing")]


def balls():
    """The ball templates. Their shop icons (ui/balls/<id>.png) are rendered from these templates by
    scripts/make-ball-icons: rerun it after changing a ball's look."""
    for i, _, _, _, t, colours, _ in BALLS:
        ball = ball_object(colours)
        if t == 2:
            # Special balls sparkle as they roll: world-space particles thrown clear of the ball, so they
            # trail behind it; the shop icon glows in the same colour.
            ball["children"].append(node("Sparkles", [{
                "type": "ParticleSystem", "playOnCreate": True, "looping": True, "rate": 18, "lifetime": 0.6,
                "startSpeed": 2.2, "spread": 180, "startSize": 0.24, "endSize": 0.04,
                "startColor": SPARKLE_COLOURS.get(i, colours[0]), "endColor": SPARKLE_COLOURS.get(i, colours[0]) + "00",
                "gravity": 0.1,
                "maxParticles": 24}]))
        write(f"templates/balls/{i}.json", ball)


# ---------- level scenes ----------
LS = "levelScene"
LEVEL_HUD = "templates/level/LevelHud.json"
HUD = "hud"  # the id of a level's instance of LEVEL_HUD
HINT_PATH = "Canvas/safe/hud/tutorial"


def level_hud():
    """The level's controller, HUD and dialogs, in the order a level lists them after its arena."""
    write(LEVEL_HUD, {"objects": [node("LevelScene", [level_scene_component()], oid=LS), hud(True)]})


# The level's layout, in canvas units of the 1080 x 1920 reference (a 12-unit grid). The HUD keeps 48
# units from the safe area's edges and leaves the top middle free: that is where the goal stands at the
# start of a level, and nothing may cover it.
HUD_MARGIN = 48
HUD_GAP = 12
HUD_ROW = 96
HUD_BUTTON = 112
KIT_TITLE_EDGE = "#A34F00"  # the UI kit's ribbon title outline
DIALOG_WIDTH = 900
DIALOG_PAD = 36
RIBBON_HALF = 60  # the ribbon hangs over the frame's top edge: its lower half is inside
VIDEO_ICON = "video"


def icon_image(name, asset, rt, oid=None, active=True):
    return node(name, [rt, {"type": "Image", "sprite": {"asset": asset}, "preserveAspect": True,
                            "raycastTarget": False}], oid=oid, active=active)


def top(y, size, x=0):
    """A rect hung from its parent's top middle, `y` units down (the dialogs lay out from the top)."""
    return rect((0.5, 1), pivot=(0.5, 1), pos=(x, -y), size=size)


def kit_dialog(name, oid, title, height, body, close=None, clips=(), frame_extra=(), width=DIALOG_WIDTH):
    """A dialog in the UI kit's frame: the scene behind dimmed, a cream panel sized to its content with
    the orange ribbon over its top edge and, when `close` names a handler, the red close button on the
    top-right corner. The title stays the frame's child "title", over the ribbon."""
    frame_components = [rect(size=(width, height)), panel(), {"type": "PopIn"}]
    if clips:
        frame_components.append({"type": "ClipPlayer", "clips": [{"asset": f"clips/{c}.json"} for c in clips],
                                 "defaultClip": clips[0]})
    frame_components.extend(frame_extra)
    ribbon = node("ribbon", [rect((0.5, 1), pivot=(0.5, 0.5), size=(600, 120)),
                             dict(panel(ORANGE, ORANGE_EDGE), gradient=0.14)])
    title_label = text("title", title[0], 64, "#FFFFFF", outline=KIT_TITLE_EDGE, key=title[1],
                       rt=rect((0.5, 1), pivot=(0.5, 0.5), size=(568, 104)))
    title_label["components"][1]["wrap"] = False
    children = [ribbon, title_label, *body]
    if close:
        children.append(kit_close(close))
    return node(name, [stretch()], [dim(), node("frame", frame_components, children)], oid=oid)


def kit_close(handler):
    """The kit's close button: a red disc on the frame's top-right corner."""
    return node("close", [rect((1, 1), pivot=(0.5, 0.5), pos=(-24, -24), size=(HUD_BUTTON, HUD_BUTTON)),
                          dict(panel(RED, "#C23B40", 56), gradient=0.14),
                          *press([binding(LS, "LevelScene", handler)])], [
        icon_image("icon", "ui/icons/close.svg", stretch(24)),
    ])


def offer_button(name, label, key, rt, handler, oid=None, fill=(ORANGE, ORANGE_EDGE), trailing=VIDEO_ICON,
                 size=52, video=True, active=True, lead=0, price_oid=None):
    """A wide button whose label is followed by an icon: the video icon for an offer paid by watching a
    video (greyed, with a waiting line above it, until one is ready), a price's icon and amount
    (`price_oid`) otherwise. `lead` keeps room on the left (for the revive countdown ring)."""
    colour, edge = fill
    height = rt["sizeDelta"][1] if rt["anchorMin"] == rt["anchorMax"] else 150
    icon_size = height - 56
    price_width = 64
    icon_right = 32 + (price_width + 4 if price_oid else 0)
    left, right = lead + 28, icon_right + icon_size + 12
    label_node = text("label", label, size, "#FFFFFF", outline=edge, key=key,
                      rt=rect((0, 0), (1, 1), pos=((left - right) / 2, 0), size=(-(left + right), -24)))
    label_node["components"][1]["wrap"] = False
    children = [label_node, icon_image("icon", f"ui/icons/{trailing}.svg",
                                       rect((1, 0.5), pivot=(1, 0.5), pos=(-icon_right, 0), size=(icon_size, icon_size)))]
    if price_oid:
        children.append(text("price", "1", size, "#FFFFFF", oid=price_oid, outline=edge, align=3,
                             rt=rect((1, 0.5), pivot=(1, 0.5), pos=(-28, 0), size=(price_width, height - 24))))
    b = node(name, [rt, dict(panel(colour, edge)), *press([binding(LS, "LevelScene", handler)])], children,
             oid=oid, active=active)
    if video and oid:
        loading_id = oid + "Loading"
        b["components"].append({"type": "CollectButton", "loading": {"ref": loading_id}})
        b["children"].append(text("loading", "Loading video...", 28, TEXT_DARK, oid=loading_id, bold=False,
                                  key="hud_loadingvideo", rt=rect((0.5, 1), pivot=(0.5, 0), pos=(0, 6), size=(500, 40))))
    return b


def counter_pill(name, icon, rt, oid, icon_id=None, value="0", size=44, bar=None):
    """A HUD counter: a cream pill with its icon inside on the left. With `bar` (an id), the count sits on
    a progress track whose gold fill the level sets: the level's coins read as progress, the wallet's as
    a plain amount."""
    h = rt["sizeDelta"][1]
    icon_size = h - 12
    children = [icon_image("icon", f"ui/icons/{icon}.svg",
                           rect((0, 0.5), pivot=(0, 0.5), pos=(4, 0), size=(icon_size, icon_size)), oid=icon_id)]
    inset = icon_size + 12
    if bar:
        children.append(node("track", [rect((0, 0.5), (1, 0.5), pivot=(0, 0.5), pos=(inset, 0), size=(-inset - 18, h - 36)),
                                       {"type": "Image", "color": "#EADCC4", "cornerRadius": (h - 36) / 2,
                                        "outlineWidth": 3, "outlineColor": "#C9B89E", "raycastTarget": False}], [
            node("fill", [stretch(3), {"type": "Image", "color": GOLD, "cornerRadius": (h - 42) / 2, "gradient": 0.25,
                                       "fillMethod": 1, "fillAmount": 0, "raycastTarget": False}], oid=bar),
        ]))
    children.append(text("count", value, size, TEXT_DARK, oid=oid,
                         rt=rect((0, 0), (1, 1), pos=(inset / 2 - 4, 0), size=(-inset - 26, -16))))
    return node(name, [rt, dict(panel(CREAM, BROWN, h / 2))], children)


def star_slot(i, x, y, size):
    """A star of the success dialog as the kit draws it: the soft grey empty star, and the lit star over
    it, which the dialog's clip pops in when the star was earned."""
    return node(f"star{i}", [rect(pos=(x, y), size=(size, size))], [
        icon_image("empty", "ui/icons/star-dark.svg", stretch()),
        dict(icon_image("lit", "ui/icons/star.svg", stretch()), scale=[0, 0, 0]),
    ])


def reward_pill(oid, y, width=360, icon="coin"):
    return node("reward", [top(y, (width, 100)), dict(panel(CREAM, BROWN, 50))], [
        icon_image("icon", f"ui/icons/{icon}.svg", rect((0, 0.5), pivot=(0.5, 0.5), pos=(12, 0), size=(120, 120))),
        text("count", "0", 56, TEXT_DARK, oid=oid, rt=rect((0, 0), (1, 1), size=(-120, -16), pos=(40, 0)))])


def revive_ring():
    """The revive offer's countdown, on the left of its button: a gold ring that empties as the offer
    runs out (the counter's fill, rising from 0 to 1, paints the time used in the track's pale colour),
    with a cream centre."""
    ring = 100
    return [
        node("timerBack", [rect((0, 0.5), pivot=(0, 0.5), pos=(24, 0), size=(ring, ring)),
                           {"type": "Image", "color": GOLD, "cornerRadius": ring / 2, "outlineWidth": 6,
                            "outlineColor": BROWN, "raycastTarget": False}]),
        node("timer", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(24 + ring / 2, 0), size=(ring - 12, ring - 12)),
                       {"type": "Image", "color": "#F1E4CC", "cornerRadius": (ring - 12) / 2, "fillMethod": 3,
                        "fillOrigin": 0, "fillAmount": 0, "raycastTarget": False}], oid="reviveCounter"),
        node("timerCap", [rect((0, 0.5), pivot=(0.5, 0.5), pos=(24 + ring / 2, 0), size=(52, 52)),
                          {"type": "Image", "color": CREAM, "cornerRadius": 26, "outlineWidth": 5,
                           "outlineColor": BROWN, "raycastTarget": False}]),
    ]


def celebration():
    """The win's moment: a dim that fades in and confetti over it (WinCelebration), hidden until a win."""
    return node("celebration", [stretch(), {"type": "WinCelebration", "dim": {"ref": "celebrationDim", "component": "Image"}}], [
        node("dim", [stretch(), {"type": "Image", "color": "#1E1E2400", "raycastTarget": True}], oid="celebrationDim"),
    ], oid="celebration", active=False)


def hud(tutorial_hint):
    """The level's canvas; with a tutorial hint panel (hidden until the ball enters a tutorial zone)."""
    ls = lambda h: [binding(LS, "LevelScene", h)]
    hint_children = []
    if tutorial_hint:
        # Each level with a tutorial gives the hint its text.
        # Under the ball on a portrait screen; on a landscape one the ball stands in the middle of the
        # screen's height, so the hint takes the bottom-right corner, clear of it and of the wallet.
        hint_children.append(node("tutorial", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 360), size=(900, 200)),
                                               dict(panel("#FFF8E7E0", BROWN)),
                                               landscape(rect((1, 0), pivot=(1, 0), pos=(-HUD_MARGIN, HUD_MARGIN),
                                                              size=(900, 200)))], [
            text("label", "", 40, key=" ")], oid="tutorialHint", active=False))
    m, g, row, b = HUD_MARGIN, HUD_GAP, HUD_ROW, HUD_BUTTON
    corner = lambda x, y, size, right=False: rect((1, 1) if right else (0, 1), pivot=(1, 1) if right else (0, 1),
                                                  pos=(-x if right else x, -y), size=size)
    return canvas([
        node("safe", [stretch(), {"type": "SafeArea"}], [
            node("hud", [stretch(), {"type": "PickUpFlight", "coinIcon": {"asset": "ui/icons/coin.svg"},
                                     "starIcon": {"asset": "ui/icons/star.svg"}, "coinTarget": {"ref": "hudCoinIcon"},
                                     "starTarget": {"ref": "hudStarIcon"}}], [
                # Top left, one under the other: this attempt's stars, then its coins as progress.
                counter_pill("stars", "star", corner(m, m, (216, row)), "starsText", icon_id="hudStarIcon", value="0/3"),
                counter_pill("coins", "coin", corner(m, m + row + g, (300, row)), "coinsText", icon_id="hudCoinIcon",
                             value="0/0", size=40, bar="levelCoinsFill"),
                # Top right: the buttons, and the level's title under them.
                button("pause", None, corner(m, m, (b, b), True), ls("OnPausedClicked"), "secondary", oid="pauseBtn",
                       icon="pause"),
                node("sound", [corner(m + b + 2 * g, m, (b, b), True), dict(panel(BLUE, BLUE_EDGE)),
                               *press(ls("ToggleSound"))], [
                    icon_image("on", "ui/icons/sound.svg", stretch(18)),
                    icon_image("off", "ui/icons/sound-off.svg", stretch(18), active=False),
                ], oid="soundToggle"),
                # Narrow enough to stay clear of the goal on a tall phone (about 35 % of the width).
                text("title", "", 40, "#FFFFFF", outline=TEXT_DARK, oid="levelText", align=5,
                     rt=corner(m, m + b + g, (288, 72), True)),
                # Bottom left: the wallet, smaller and without progress, so it never reads as the level's.
                node("wallet", [rect((0, 0), pivot=(0, 0), pos=(m, m), size=(552, 84))], [
                    counter_pill("coins", "coin", rect((0, 0), pivot=(0, 0), pos=(0, 0), size=(264, 84)), "walletCoins",
                                 size=36),
                    counter_pill("gems", "gem", rect((0, 0), pivot=(0, 0), pos=(288, 0), size=(264, 84)), "walletGems",
                                 size=36),
                ]),
                *hint_children,
            ]),
        ]),
        node("startMenu", [stretch()], [
            # Below the ball; on a landscape screen, where the ball stands in the middle of the height,
            # in the bottom-right corner beside it.
            node("panel", [rect((0.5, 0), pivot=(0.5, 0), pos=(0, 180), size=(900, 420)), panel(), {"type": "PopIn"},
                           landscape(rect((1, 0), pivot=(1, 0), pos=(-HUD_MARGIN, HUD_MARGIN), size=(900, 420)))], [
                text("title", "Ready?", 72, TEXT_DARK, key="hud_ready_title", rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(700, 110))),
                text("body", "Drag to push, flick to kick, tap to stop.", 36, TEXT_DARK, key="hud_ready_body",
                     rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -140), size=(820, 80)), bold=False),
                button("play", "Play", rect((0.5, 0), pivot=(0.5, 0), pos=(72, 36), size=(420, 132)), ls("OnPlayButtonClicked"),
                       "primary", size=64, key="hud_play"),
                # Back to the level list the level was chosen from.
                button("back", None, rect((0, 0), pivot=(0, 0), pos=(60, 46), size=(b, b)), ls("OnBackClicked"),
                       "secondary", icon="back"),
            ]),
        ], oid="startMenu"),
        kit_dialog("pauseMenu", "pauseMenu", ("Paused", "hud_paused"), 640, [
            button("resume", "Resume", top(108, (560, 140)), ls("OnResumeClicked"), "primary", size=56, key="hud_resume"),
            button("retry", "Retry", top(272, (560, 128)), ls("OnRetryClicked"), "secondary", size=52, key="hud_retry"),
            button("levels", "Levels", top(424, (268, 128), -146), ls("OnBackClicked"), "secondary", size=48,
                   key="hud_levels"),
            button("home", "Home", top(424, (268, 128), 146), ls("OnHomeClicked"), "secondary", size=48, key="hud_home"),
        ], close="OnResumeClicked"),
        kit_dialog("successDialog", "successDialog", ("Level Complete!", "hud_levelcomplete"), 792, [
            node("stars", [top(96, (660, 210))], [
                star_slot(1, -210, -14, 160), star_slot(2, 0, 6, 196), star_slot(3, 210, -14, 160)]),
            reward_pill("rewardCoins", 330),
            button("continue", "Continue", top(478, (560, 140)), ls("OnSuccessContinueClicked"), "primary",
                   oid="continueBtn", size=56, key="hud_continue"),
            button("replay", "Replay", top(642, (400, 112)), ls("OnRetryClicked"), "secondary", oid="replayBtn",
                   key="hud_replay"),
        ], clips=["dialog-pop-in"] + [f"result-success-{n}star" for n in range(4)],
            frame_extra=[{"type": "StarChime", "chimes": [{"asset": f"audio/star_chime_{i}.wav"} for i in (1, 2, 3)]}]),
        kit_dialog("loseDialog", "loseDialog", ("Out of Bounds!", "hud_outofbounds"), 680, [
            reward_pill("loseCoins", 108),
            # The second chance, in one place: the revive while its offer runs, then the skip.
            node("revive", [top(276, (640, 150))], [
                offer_button("gem", "Revive", "hud_revive", stretch(), "OnReviveClicked", oid="reviveGem",
                             fill=(VIOLET, "#6A3BA8"), trailing="gem", video=False, lead=124, price_oid="reviveText"),
                offer_button("video", "Revive", "hud_revive", stretch(), "OnReviveClicked", oid="reviveReward",
                             video=False, active=False, lead=124),
                *revive_ring(),
            ], oid="reviveBtn"),
            offer_button("skip", "Skip Level", "hud_skiplevel", top(276, (640, 150)), "OnSkipClicked", oid="skipBtn"),
            button("retry", "Retry", top(486, (296, 136), -160), ls("OnRetryClicked"), "primary", size=52, key="hud_retry"),
            button("home", "Home", top(486, (296, 136), 160), ls("OnHomeClicked"), "secondary", size=52, key="hud_home"),
        ]),
        kit_dialog("chestDialog", "chestDialog", ("Treasure Chest", "hud_treasurechest"), 780, [
            node("icon", [top(96, (240, 240)),
                          {"type": "RawImage", "texture": {"asset": "ui/icons/chest.svg"}, "preserveAspect": True}],
                 oid="chestIcon"),
            text("amount", "", 64, TEXT_DARK, oid="chestAmount", rt=top(340, (500, 96))),
            offer_button("collect", "Open", "hud_open", top(464, (560, 140)), "OnCollectChestBoxClicked",
                         oid="chestCollect"),
            button("noThanks", "No Thanks", top(628, (400, 108)), ls("OnNoThanksClicked"), "secondary",
                   oid="chestNoThanks", key="hud_nothanks"),
            button("continue", "Continue", top(464, (560, 140)), ls("OnChestContinueClicked"), "primary",
                   oid="chestContinue", size=56, active=False, key="hud_continue"),
        ], close="OnChestContinueClicked",
            clips=["dialog-pop-in", "result-success-chest-open-coin", "result-success-chest-popup"],
            frame_extra=[{"type": "ChestPopup", "popup1": {"ref": "chestIcon"}, "btnContinue": {"ref": "chestContinue"}}]),
        kit_dialog("bonusLevelComplete", "bonusComplete", ("Bonus Level", "hud_bonuslevel"), 640, [
            node("coinsBack", [top(108, (440, 120)), dict(panel(CREAM, BROWN, 60))], [
                icon_image("icon", "ui/icons/coin.svg", rect((0, 0.5), pivot=(0.5, 0.5), pos=(14, 0), size=(140, 140)))]),
            text("coins", "0", 64, TEXT_DARK, oid="bonusCoins", rt=top(116, (340, 104), 46)),
            offer_button("double", "Double", "hud_double", top(296, (560, 140)), "OnBonusLevelCollectClicked",
                         oid="bonusCollect"),
            button("noThanks", "No Thanks", top(460, (400, 108)), ls("OnNoThanksClicked"), "secondary",
                   oid="bonusNoThanks", key="hud_nothanks"),
            button("continue", "Continue", top(296, (560, 140)), ls("OnChestContinueClicked"), "primary",
                   oid="bonusContinue", size=56, active=False, key="hud_continue"),
        ], close="OnChestContinueClicked"),
        celebration(),
        node("achievement", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -300), size=(800, 140)), dict(panel(CREAM, BROWN))], [
            text("label", "Achievement reached!", 44, key="hud_achievementreached")], oid="achievement"),
        message_popup(),
        loading_overlay(),
    ], match=LEVEL_MATCH)


def level_scene_component():
    r = lambda oid, comp=None: {"ref": oid, "component": comp} if comp else {"ref": oid}
    return {"type": "LevelScene",
            "coinsText": r("walletCoins", "Text"), "gemsText": r("walletGems", "Text"),
            "messagePopup": r("msgPopup"), "sceneLoading": r("loading"),
            "levelstarsText": r("starsText", "Text"), "levelcoinsText": r("coinsText", "Text"),
            "levelText": r("levelText", "Text"), "pauseBtn": r("pauseBtn"), "rewardCoinsText": r("rewardCoins", "Text"),
            "continueButton": r("continueBtn"), "replayButton": r("replayBtn"), "achievement": r("achievement"),
            "loseRewardCoinsText": r("loseCoins", "Text"), "skipButton": r("skipBtn", "Button"),
            "soundToggle": r("soundToggle"), "bonusLevelRewardCoinsText": r("bonusCoins", "Text"),
            "chestBoxRewardText": r("chestAmount", "Text"), "chestBoxRewardIcon": r("chestIcon", "RawImage"),
            "chestNoThksBtn": r("chestNoThanks"), "chestCollectBtn": r("chestCollect"), "reviveBtn": r("reviveBtn"),
            "reviveGem": r("reviveGem"), "reviveReward": r("reviveReward"), "skipBtn": r("skipBtn"),
            "reviveText": r("reviveText", "Text"), "reviveCounter": r("reviveCounter", "Image"),
            "bonusCollectBtn": r("bonusCollect"), "bonusNoThksBtn": r("bonusNoThanks"),
            "bonusContinueBtn": r("bonusContinue"), "textureCoin": {"asset": "ui/icons/coin.svg"},
            "textureGem": {"asset": "ui/icons/gem.svg"}, "startMenu": r("startMenu"), "pauseMenu": r("pauseMenu"),
            "successDialog": r("successDialog"), "loseDialog": r("loseDialog"), "chestDialog": r("chestDialog"),
            "bonusLevelComplete": r("bonusComplete"), "levelCoinsFill": r("levelCoinsFill", "Image"),
            "winCelebration": r("celebration", "WinCelebration")}


def box(name, pos, size, color, collider=True, nav=None, rot=(0, 0, 0), tag=None, trigger=False, shadow=True):
    comps = [{"type": "MeshRenderer", "mesh": "box", "color": color, "castShadows": shadow}]
    if collider:
        c = {"type": "BoxCollider", "size": [1, 1, 1]}
        if trigger:
            c["isTrigger"] = True
        comps.append(c)
    if nav:
        comps.append({"type": "NavigationGeometry", "kind": nav, "size": [1, 1, 1]})
    o = node(name, comps, tag=tag, position=list(pos), rotation=list(rot), scale=list(size))
    return o


SPARKLE_COIN = "templates/effects/sparkle_coin.json"
SPARKLE_STAR = "templates/effects/sparkle_star.json"


def sparkle_templates():
    for path, start, end in ((SPARKLE_COIN, GOLD, "#FFF3B0"), (SPARKLE_STAR, "#FFFFFF", "#FFE14D")):
        write(path, node("Sparkle", [{"type": "ParticleSystem", "playOnCreate": True, "looping": False, "burstCount": 24,
                                      "lifetime": 0.6, "startSpeed": 3.5, "spread": 180, "startSize": 0.14,
                                      "endSize": 0.02, "startColor": start, "endColor": end, "gravity": 0.25}]))


def pick_up_motion(i, spin, bob_speed):
    """A pick-up's look turns about its upright axis and bobs a little above its place; the trigger on
    the pick-up itself stays put. Neighbours start at other angles and bob at slightly other rates, so
    a line of coins shimmers instead of moving as one."""
    return [{"type": "motionImageRotate", "startAngle": (i * 47) % 360, "speed": spin, "direction": [0, 1, 0]},
            # Rises 2 × magnitude × 50 / (360 × speed) metres at the top of each bob.
            {"type": "motionOscillate", "speed": round(bob_speed * (1 + 0.06 * (i % 4)), 3),
             "magnitude": round(1.6 * bob_speed / 2.6, 3)}]


def coin(i, pos, value=1):
    return node(f"Coin{i}", [
        {"type": "ZarnoCoin", "value": value},
        {"type": "SphereCollider", "radius": 0.55, "isTrigger": True},
        {"type": "PickUpSparkle", "effect": {"template": SPARKLE_COIN}, "flight": 0},
    ], [node("look", [{"type": "MeshRenderer", "mesh": "coin", "color": GOLD, "secondaryColor": "#F0A020"}]
             + pick_up_motion(i, 150, 2.6), scale=[0.8, 0.8, 0.8])], tag="Coin", position=list(pos))


def star(i, pos):
    # The trigger keeps the star's scale of 0.8 (a 0.48 m reach); the look is 1.1 m across.
    return node(f"Star{i}", [
        {"type": "ZarnoStar", "index": i},
        {"type": "SphereCollider", "radius": 0.6, "isTrigger": True},
        {"type": "PickUpSparkle", "effect": {"template": SPARKLE_STAR}, "flight": 1},
    ], [node("look", [{"type": "MeshRenderer", "mesh": "star", "color": "#FFD23F", "secondaryColor": "#FFFFFF"}]
             + pick_up_motion(i + 1, 70, 2.0), scale=[1.4, 1.4, 1.4])],
        tag="Star", position=list(pos), scale=[0.8, 0.8, 0.8])


def ice_block(i, pos, taps=40):
    """A freeze trap: an icy block that holds the ball until it is rubbed free, cracking every tenth rub."""
    return node(f"Ice{i}", [
        {"type": "MeshRenderer", "mesh": "box", "color": "#7FE3FFB0", "transparent": True},
        {"type": "BoxCollider", "size": [1, 1, 1]},
        {"type": "AudioSource", "volume": 0.9},
        {"type": "ZarnoFreezeObject", "UNFREEZE_REQUIRE_TAPS": taps, "cleanupDelay": 36000,
         "unFreezeSound": {"asset": "audio/freeze_crack.wav"}, "decomposeParticle": {"ref": f"ice{i}Shards",
                                                                                     "component": "ParticleSystem"}},
    ], [node("Shards", [{"type": "ParticleSystem", "playOnCreate": False, "looping": False, "burstCount": 30,
                         "lifetime": 0.8, "startSpeed": 4, "spread": 180, "startSize": 0.16, "endSize": 0.04,
                         "startColor": "#E8FBFF", "endColor": "#7FD8F5", "gravity": 1.0}], oid=f"ice{i}Shards")],
        tag="Freeze", position=list(pos), scale=[1.4, 1.2, 1.4])


def arena(palette, parts, length, width=12, seed=0, decor=None):
    """The sky, the sun, the lose volume under the arena, the void below it and the arena's parts;
    `decor` (the theme's banks and props) comes after the arena."""
    ground, wall, accent, sky_top, sky_bottom = palette
    half = length / 2
    objects = [
        # The fog only starts past the goal and fades to a haze between the void's tone and the sky's:
        # it tints the far banks and islets, never the field, and the void stays deep where it meets
        # the arena.
        node("Sky", [{"type": "RenderSettings", "skyTop": sky_top, "skyBottom": sky_bottom, "fogMode": "linear",
                      "fogColor": arena_look.arena_tones(palette)["fog"], "fogStart": length * 1.6,
                      "fogEnd": length * 5}]),
        node("Sun", [{"type": "Light", "color": "#FFF6E8", "intensity": 0.75, "ambientColor": "#8A8FA3", "shadows": True,
                      "shadowStrength": 0.6, "shadowDistance": 45, "shadowSoftness": 1.5}], rotation=[50, 35, 0]),
        node("Borders", [{"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": True}], tag="Borders",
             position=[0, -4, 0], scale=[200, 2, 200]),
        node("Backdrop", [], arena_look.void(palette, length, seed)),
    ]
    objects.append(node("Arena", [], parts))
    if decor:
        objects.append(decor)
    return objects


def goal_object(goal_z):
    """The goal: two posts and a bar round a trigger volume, confetti for a win."""
    return node("Goal", [{"type": "ZarnoGoal", "goalParticle": {"ref": "confetti"}},
                         {"type": "BoxCollider", "size": [3.4, 2.4, 1.0], "center": [0, 1.2, 0.6], "isTrigger": True}], [
        node("PostLeft", [{"type": "MeshRenderer", "mesh": "cylinder", "color": "#FF5A1F"}], position=[-2, 1.25, 0],
             scale=[0.35, 1.25, 0.35]),
        node("PostRight", [{"type": "MeshRenderer", "mesh": "cylinder", "color": "#FF5A1F"}], position=[2, 1.25, 0],
             scale=[0.35, 1.25, 0.35]),
        node("Bar", [{"type": "MeshRenderer", "mesh": "cylinder", "color": "#FF5A1F"}], position=[0, 2.6, 0],
             rotation=[0, 0, 90], scale=[0.35, 2.2, 0.35]),
        node("Net", [{"type": "MeshRenderer", "mesh": "box", "color": "#FFFFFF88", "transparent": True}],
             position=[0, 1.25, 1.1], scale=[4, 2.5, 0.1]),
        node("Confetti", [{"type": "ParticleSystem", "playOnCreate": True, "looping": False, "burstCount": 80,
                           "lifetime": 1.6, "startSpeed": 7, "spread": 60, "startSize": 0.18, "endSize": 0.05,
                           "startColor": "#FFC83D", "endColor": "#FF5A9E", "gravity": 0.6}], oid="confetti",
             active=False, position=[0, 2.2, 0]),
    ], tag="Goal", position=[0, 0, goal_z])


def level(theme_index, number, layout, bonus=False, scene=None, props=()):
    """A level of the theme; `scene` names a level outside the theme's numbering (a test arena) and
    `props` are further arena objects (or template entries) after the goal, coins and stars."""
    name, display, _, _, _, _, palette = THEMES[theme_index]
    ground, wall, accent, _, _ = palette
    length = layout["length"]
    half = length / 2
    start_z = -half + 3
    goal_z = half - 2.5
    parts = []
    # The colliders draw as the arena's sides (soil, a bridge's dark wood, a ramp's darker body); the
    # dressing gives them their tops, rims and planks without colliders of its own.
    tones = arena_look.arena_tones(palette)
    for i, (pos, size) in enumerate(layout["ground"]):
        bridge = min(size[0], size[2]) <= arena_look.BRIDGE_WIDTH
        parts.append(box(f"Ground{i}", pos, size, tones["beam"] if bridge else tones["soil"], nav="walkable",
                         tag="Ground"))
    for i, (pos, size) in enumerate(layout.get("walls", [])):
        parts.append(box(f"Wall{i}", pos, size, wall, nav="obstacle", tag="Surroundings"))
    for i, (pos, size, rot) in enumerate(layout.get("ramps", [])):
        parts.append(box(f"Ramp{i}", pos, size, tones["ramp_side"], rot=rot, tag="Ground"))
    parts.append(node("Dressing", [], arena_look.dressing(palette, layout["ground"], layout.get("walls", []),
                                                            layout.get("ramps", []))))
    goal = goal_object(goal_z)
    parts.append(goal)
    for i, pos in enumerate(layout.get("coins", [])):
        parts.append(coin(i, pos, layout.get("coinValue", 1)))
    for i, pos in enumerate(layout.get("stars", [])):
        parts.append(star(i, pos))
    for i, pos in enumerate(layout.get("ice", [])):
        parts.append(ice_block(i, pos))
    parts.extend(props)
    if layout.get("tutorial"):
        parts.append(node("TutorialZone", [{"type": "ZarnoTutorial", "TutorialScreen": {"ref": f"{HUD}/tutorialHint"}},
                                           {"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": True}],
                          position=[0, 0.5, start_z + 2], scale=[10, 2, 8]))
    ball_start = [0, 0.5, start_z]
    # The theme's decoration dresses the shipped levels; test arenas (a scene of their own) go without.
    decor = None if scene else arena_look.decor(name, palette, layout["ground"], layout.get("walls", []), length,
                                                layout.get("width", 12), seed=number * 31 + (7 if bonus else 0))
    objects = [
        node("Main Camera", [{"type": "Camera", "fieldOfView": 55, "nearClip": 0.3, "farClip": 250, "main": True},
                             {"type": "ZarnoPlayerFollow", "SmoothFactor": 0.25, "wideFieldOfView": 64}],
             tag="MainCamera", position=[0, ball_start[1] + 6.5, start_z - 8.5], rotation=[30, 0, 0]),
        node("BallHolder", [], [ball_object(BALLS[0][5])], position=ball_start),
    ] + arena(palette, parts, length, seed=number * 17 + (3 if bonus else 0), decor=decor)
    # The controller, the HUD and the dialogs are one template shared by every level; a level says
    # only what its tutorial hint reads, or that it has none.
    hint = layout.get("tutorial")
    # Test arenas (a scene name of their own) key their hint by that name.
    hint_key = f"tutorial_{scene}" if scene else f"tutorial_{name}_{number}"
    overrides = ({f"{HINT_PATH}/label": {"components": {"Text": {"text": hint},
                                                        "LocalizationText": {"key": hint_key}}}} if hint else
                 {HINT_PATH: {"remove": True}})
    objects.append({"template": LEVEL_HUD, "id": HUD, "overrides": overrides})
    scene = scene or f"Level_{name}_{number:03d}" + ("_bonus" if bonus else "")
    write(f"scenes/{scene}.json", {"objects": objects})


def rails(length, width=12, height=1.0, apron=10):
    # Side rails along the field and the apron behind the start (where the camera looks from), closed
    # by a back wall at the apron's end.
    half = length / 2
    total = length + apron
    mid = (half - (half + apron)) / 2
    return [((-(width / 2 + 0.25), height / 2, mid), (0.5, height, total)),
            ((width / 2 + 0.25, height / 2, mid), (0.5, height, total)),
            ((0, height / 2, -half - apron - 0.25), (width + 1, height, 0.5))]


def apron(length, width=12, depth=10):
    return ((0, -0.5, -length / 2 - depth / 2), (width, 1, depth))


def pop(t0, peak=1.25):
    """Scale keys of a pop-in that starts at t0: from nothing, past full size, settling."""
    return [{"t": t0, "v": [0, 0, 0]}, {"t": t0 + 0.12, "v": [peak, peak, peak]}, {"t": t0 + 0.22, "v": [1, 1, 1]}]


STAR_FIRST = 0.3  # s into the success dialog's clip: the first earned star, after the dialog's pop-in
STAR_STEP = 0.3  # s between stars


def bounce(t0):
    """Scale keys of a star landing at t0: from nothing, overshooting, squashing back and settling."""
    return [{"t": 0, "v": [0, 0, 0]}, {"t": t0, "v": [0, 0, 0]}, {"t": t0 + 0.14, "v": [1.3, 1.3, 1.3]},
            {"t": t0 + 0.24, "v": [0.9, 0.9, 0.9]}, {"t": t0 + 0.32, "v": [1.05, 1.05, 1.05]},
            {"t": t0 + 0.4, "v": [1, 1, 1]}]


def clips():
    write("clips/dialog-pop-in.json", {"name": "dialog-pop-in", "loop": False, "tracks": [
        {"property": "scale", "keys": [
            {"t": 0, "v": [0.6, 0.6, 0.6]}, {"t": 0.08, "v": [0.9, 0.9, 0.9]}, {"t": 0.15, "v": [1.05, 1.05, 1.05]},
            {"t": 0.2, "v": [1.02, 1.02, 1.02]}, {"t": 0.25, "v": [1, 1, 1]}]}]})
    # The success dialog: the frame pops in, then the earned stars bounce in one after another, each with
    # its chime (StarChime) as it peaks; the others stay the kit's soft grey empty stars.
    for n in range(4):
        tracks = [{"property": "scale", "keys": [{"t": 0, "v": [0.6, 0.6, 0.6]}, {"t": 0.15, "v": [1.05, 1.05, 1.05]},
                                                 {"t": 0.25, "v": [1, 1, 1]}]}]
        events = []
        for i in (1, 2, 3):
            t0 = STAR_FIRST + STAR_STEP * (i - 1)
            tracks.append({"path": f"stars/star{i}/lit", "property": "scale",
                           "keys": bounce(t0) if i <= n else [{"t": 0, "v": [0, 0, 0]}]})
            if i <= n:
                events.append({"time": round(t0 + 0.14, 3), "function": "OnStarLit", "arg": i})
        clip = {"name": f"result-success-{n}star", "loop": False, "tracks": tracks}
        if events:
            clip["events"] = events
        write(f"clips/result-success-{n}star.json", clip)
    # The chest opens: the icon swells and shakes, then the amount pops out; the last event hands over to
    # the follow-up, which brings in the continue button.
    write("clips/result-success-chest-open-coin.json", {"name": "result-success-chest-open-coin", "loop": False, "tracks": [
        {"path": "icon", "property": "rotation", "keys": [
            {"t": 0, "v": [0, 0, 0]}, {"t": 0.1, "v": [0, 0, 12]}, {"t": 0.2, "v": [0, 0, -12]}, {"t": 0.3, "v": [0, 0, 10]},
            {"t": 0.4, "v": [0, 0, -10]}, {"t": 0.5, "v": [0, 0, 0]}]},
        {"path": "icon", "property": "scale", "keys": [
            {"t": 0, "v": [1, 1, 1]}, {"t": 0.5, "v": [1.15, 1.15, 1.15]}, {"t": 0.62, "v": [1.45, 1.45, 1.45]},
            {"t": 0.8, "v": [1, 1, 1]}]},
        {"path": "amount", "property": "scale", "keys": [{"t": 0, "v": [0, 0, 0]}] + pop(0.6, 1.4)}],
        "events": [{"time": 0.9, "function": "OnOpenCoinsOrGemEnd"}]})
    write("clips/result-success-chest-popup.json", {"name": "result-success-chest-popup", "loop": False, "tracks": [
        {"path": "continue", "property": "active", "keys": [{"t": 0, "v": True}]},
        {"path": "continue", "property": "scale", "keys": pop(0)}]})


def main():
    write("data/achievements.json", ACHIEVEMENTS)
    clips()
    sparkle_templates()
    level_hud()
    balls()
    splash()
    main_menu.write_start()
    levels_meadow.meadow_levels()
    __import__("levels_snow").snow_levels()
    __import__("levels_desert").desert_levels()
    import level_select_and_shop
    level_select_and_shop.write_all()
    reward_screens.write_all()
    write("data/startup.json", {"startScene": "Splash"})


if __name__ == "__main__":
    import main_menu  # needs this module's helpers, so they are read once they exist
    import reward_screens
    import levels_meadow

    main()
