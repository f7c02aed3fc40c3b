"""The level select screen and the ball shop, with their templates, pictures and clip.

Called by make_scenes.py (run that one). The screens are laid out for a canvas at least 1920 units
tall and 960 wide (any portrait phone with the screen helper's matching; wider on tablets and desktop
windows): everything sits either centred or against a side, and nothing needs more than 830 units
across.
"""
import json
import os

import make_scenes as ms
from make_scenes import (BLUE, BLUE_EDGE, BROWN, CREAM, GOLD, ORANGE, ORANGE_EDGE, TEXT_DARK, VIOLET, binding,
                         button, loading_overlay, message_popup, node, panel, press, rect, stretch)

VIOLET_EDGE = "#6A3BA8"
GREEN, GREEN_EDGE = "#3FBF6F", "#2A8A4E"
SKY = "#BFEBFB"

# The level grid: 5 columns on a 16:9 screen (W = 1080 > 5C + 4S = 920), 4 on a 20:9 one (W = 886).
LEVEL_CELL = (160, 200)
LEVEL_SPACING = (30, 40)
# Ball cards: three a row, 828 units across.
CARD = (260, 440)
CARD_GAP = 24
CARD_COLUMNS = 3

LEVEL_ITEM = "templates/levelselect/LevelItem.json"
BALL_CARD = "templates/shop/BallCard.json"
BALL_FILLER = "templates/shop/BallCardFiller.json"


# ---------- building blocks ----------
def localized(n, key):
    """A label that takes its text from the language tables (the scene's text is the English)."""
    n["components"].append({"type": "LocalizationText", "key": key})
    return n


def ltext(name, key, value, size=48, color=TEXT_DARK, rt=None, outline=None, bold=True, align=4, oid=None):
    return localized(ms.text(name, value, size, color, align=align, oid=oid, rt=rt, outline=outline, bold=bold), key)


def icon(name, asset, rt, oid=None, active=True):
    return node(name, [rt, {"type": "Image", "sprite": {"asset": asset}, "preserveAspect": True,
                            "raycastTarget": False}], oid=oid, active=active)


def canvas(children):
    # As the main menu: screens up to 2:1 keep the 1920 reference rows (the width follows), taller
    # ones the 1080 columns (the height follows). The screen helper comes first, so that the canvas
    # has its final scale before anything else is laid out.
    helper = node("screenHelper", [rect((0.5, 0), pivot=(0.5, 0.5), size=(1080, 10)),
                                   {"type": "Image", "enabled": False, "raycastTarget": False},
                                   {"type": "ScreenHelper", "showBannerHolder": False, "matchWidthOrHeight_IPAD": 1,
                                    "matchWidthOrHeight_20x9": 0}])
    return node("Canvas", [rect(), {"type": "CanvasScaler", "referenceResolution": [1080, 1920],
                                    "matchWidthOrHeight": 1}, {"type": "Canvas"}], [helper] + children)


def background():
    return node("background", [stretch(), {"type": "Image", "color": SKY, "gradient": 0.1, "raycastTarget": False}])


def pill(name, rt, icon_asset, count_id, value="0", size=44):
    return node(name, [rt, dict(panel(CREAM, BROWN, 48))], [
        icon("icon", icon_asset, rect((0, 0.5), size=(104, 104))),
        ms.text("count", value, size, TEXT_DARK, align=5, oid=count_id,
                rt=rect((0, 0), (1, 1), size=(-96, -16), pos=(24, 0))),
    ])


def top_bar(back_binding, back_icon, coins_id, gems_id):
    """A round back or home button, then the coin and gem balances."""
    return node("top", [stretch()], [
        button("back", None, rect((0, 1), pivot=(0, 1), pos=(48, -48), size=(120, 120)), [back_binding],
               "secondary", icon=back_icon),
        pill("coins", rect((0, 1), pivot=(0, 1), pos=(236, -60), size=(270, 96)), "ui/icons/coin.svg", coins_id),
        pill("gems", rect((0, 1), pivot=(0, 1), pos=(560, -60), size=(230, 96)), "ui/icons/gem.svg", gems_id),
    ])


def step_button(name, asset, rt, target, handler, oid):
    """An arrow of the theme strip, with the "off" look the strip shows at either end."""
    b = button(name, None, rt, [binding(target, "HorizontalScrollSnap", handler)], "secondary", oid=oid, icon=asset)
    b["children"].append(node("off", [stretch(), {"type": "Image", "color": "#FFFFFF99", "cornerRadius": 24,
                                                   "raycastTarget": False}], active=False))
    return b


# ---------- pictures ----------
def svg(path, width, height, body):
    full = os.path.join(ms.ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def sky(width, height, top, bottom):
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>\n'
            f'<rect width="{width}" height="{height}" fill="url(#sky)"/>\n')


def cloud(x, y, s):
    return (f'<g fill="#FFFFFF" opacity="0.95"><ellipse cx="{x}" cy="{y}" rx="{46 * s}" ry="{26 * s}"/>'
            f'<ellipse cx="{x + 40 * s}" cy="{y - 14 * s}" rx="{36 * s}" ry="{30 * s}"/>'
            f'<ellipse cx="{x + 78 * s}" cy="{y + 2 * s}" rx="{40 * s}" ry="{22 * s}"/></g>\n')


def ball(x, y, r):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF" stroke="{BROWN}" stroke-width="5"/>'
            f'<polygon points="{x},{y - r * 0.42} {x + r * 0.4},{y - r * 0.13} {x + r * 0.25},{y + r * 0.34} '
            f'{x - r * 0.25},{y + r * 0.34} {x - r * 0.4},{y - r * 0.13}" fill="#1E1E24"/>\n')


def goal(x, y, w, h):
    return (f'<g stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" fill="none">'
            f'<path d="M{x} {y} V{y - h} H{x + w} V{y}"/></g>'
            f'<path d="M{x + 6} {y - h + 6} H{x + w - 6} V{y} H{x + 6} Z" fill="#FFFFFF" opacity="0.28"/>\n')


def fence(x, y, width, height, colour):
    """A short wooden fence standing on y: three posts and two rails."""
    posts = "".join(f'<rect x="{x + width * k / 2 - 7}" y="{y - height}" width="14" height="{height}" rx="4"/>'
                    for k in range(3))
    rails = "".join(f'<rect x="{x - 4}" y="{y - height * f}" width="{width + 8}" height="10" rx="4"/>'
                    for f in (0.8, 0.42))
    return f'<g fill="{colour}" stroke="{BROWN}" stroke-width="4">{rails}{posts}</g>\n'


def scenery(name, width, height):
    """A small landscape of the theme in its palette: ground, wall, accent, sky top, sky bottom."""
    palette = next(t[6] for t in ms.THEMES if t[0] == name)
    ground, wall, accent, top, bottom = palette
    w, h = width, height
    body = sky(w, h, top, bottom)
    if name == "meadow":
        body += cloud(w * 0.12, h * 0.2, 1.1) + cloud(w * 0.62, h * 0.14, 0.9)
        body += f'<circle cx="{w * 0.86}" cy="{h * 0.2}" r="{h * 0.09}" fill="#FFE27A"/>\n'
        body += (f'<path d="M0 {h * 0.62} Q{w * 0.25} {h * 0.45} {w * 0.5} {h * 0.6} T{w} {h * 0.55} V{h} H0 Z" '
                 f'fill="#9ED98A" stroke="{BROWN}" stroke-width="5"/>\n')
        body += (f'<path d="M0 {h * 0.76} Q{w * 0.35} {h * 0.62} {w * 0.7} {h * 0.74} T{w} {h * 0.7} V{h} H0 Z" '
                 f'fill="{ground}" stroke="{BROWN}" stroke-width="5"/>\n')
        tx, ty = w * 0.2, h * 0.66
        body += (f'<rect x="{tx - 12}" y="{ty - 70}" width="24" height="80" rx="6" fill="{wall}" stroke="{BROWN}" '
                 f'stroke-width="5"/><circle cx="{tx}" cy="{ty - 110}" r="62" fill="#4FA85A" stroke="{BROWN}" '
                 f'stroke-width="5"/><circle cx="{tx - 22}" cy="{ty - 128}" r="18" fill="#7CC36A"/>\n')
        for fx, fc in ((0.38, "#FF7A45"), (0.46, "#FFFFFF"), (0.9, "#FF5A9E"), (0.56, "#FFE27A")):
            body += f'<circle cx="{w * fx}" cy="{h * 0.86}" r="9" fill="{fc}" stroke="{BROWN}" stroke-width="3"/>\n'
        body += fence(w * 0.82, h * 0.78, w * 0.16, h * 0.09, wall)
        body += goal(w * 0.6, h * 0.74, w * 0.2, h * 0.16) + ball(w * 0.42, h * 0.8, h * 0.06)
    elif name == "desert":
        body += f'<circle cx="{w * 0.74}" cy="{h * 0.26}" r="{h * 0.13}" fill="#FFD23F" opacity="0.95"/>\n'
        body += (f'<path d="M{w * 0.05} {h * 0.62} L{w * 0.22} {h * 0.34} L{w * 0.39} {h * 0.62} Z" fill="{wall}" '
                 f'stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>\n')
        body += (f'<path d="M0 {h * 0.66} Q{w * 0.3} {h * 0.52} {w * 0.6} {h * 0.64} T{w} {h * 0.6} V{h} H0 Z" '
                 f'fill="#F2D9A6" stroke="{BROWN}" stroke-width="5"/>\n')
        body += (f'<path d="M0 {h * 0.8} Q{w * 0.4} {h * 0.68} {w * 0.75} {h * 0.8} T{w} {h * 0.76} V{h} H0 Z" '
                 f'fill="{ground}" stroke="{BROWN}" stroke-width="5"/>\n')
        cx, cy = w * 0.78, h * 0.78
        body += (f'<g fill="#5FA25A" stroke="{BROWN}" stroke-width="5" stroke-linejoin="round">'
                 f'<rect x="{cx - 16}" y="{cy - 150}" width="32" height="160" rx="16"/>'
                 f'<path d="M{cx - 16} {cy - 70} H{cx - 46} V{cy - 110}" fill="none" stroke-width="22" '
                 f'stroke="{BROWN}" stroke-linecap="round"/>'
                 f'<path d="M{cx - 16} {cy - 70} H{cx - 46} V{cy - 110}" fill="none" stroke-width="12" '
                 f'stroke="#5FA25A" stroke-linecap="round"/></g>\n')
        # A ruined arch of terracotta blocks on the far dune, turquoise tiles in its keystone.
        ax, ay, aw, ah = w * 0.48, h * 0.64, w * 0.18, h * 0.2
        body += (f'<path d="M{ax} {ay} V{ay - ah * 0.7} Q{ax + aw / 2} {ay - ah * 1.25} {ax + aw} {ay - ah * 0.7} V{ay} '
                 f'H{ax + aw * 0.72} V{ay - ah * 0.55} Q{ax + aw / 2} {ay - ah * 0.85} {ax + aw * 0.28} {ay - ah * 0.55} '
                 f'V{ay} Z" fill="#D98A5F" stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>'
                 f'<rect x="{ax + aw / 2 - 12}" y="{ay - ah * 1.04}" width="24" height="18" rx="4" fill="{accent}" '
                 f'stroke="{BROWN}" stroke-width="3"/>\n')
        body += (f'<path d="M{w * 0.08} {h * 0.9} Q{w * 0.1} {h * 0.8} {w * 0.18} {h * 0.79} Q{w * 0.26} {h * 0.8} '
                 f'{w * 0.27} {h * 0.9} Z" fill="#B8865A" stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>\n')
        body += f'<circle cx="{w * 0.34}" cy="{h * 0.86}" r="10" fill="{accent}" stroke="{BROWN}" stroke-width="3"/>\n'
        body += ball(w * 0.5, h * 0.84, h * 0.06)
    elif name == "snow":
        body += cloud(w * 0.55, h * 0.16, 0.8)
        body += (f'<path d="M{w * -0.05} {h * 0.7} L{w * 0.25} {h * 0.24} L{w * 0.55} {h * 0.7} Z" fill="{wall}" '
                 f'stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>'
                 f'<path d="M{w * 0.16} {h * 0.38} L{w * 0.25} {h * 0.24} L{w * 0.34} {h * 0.38} L{w * 0.29} {h * 0.35} '
                 f'L{w * 0.25} {h * 0.4} L{w * 0.21} {h * 0.35} Z" fill="#FFFFFF"/>\n')
        body += (f'<path d="M{w * 0.4} {h * 0.72} L{w * 0.7} {h * 0.3} L{w * 1.05} {h * 0.72} Z" fill="#B9DDF0" '
                 f'stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>\n')
        body += (f'<path d="M0 {h * 0.76} Q{w * 0.4} {h * 0.66} {w * 0.8} {h * 0.76} T{w} {h * 0.74} V{h} H0 Z" '
                 f'fill="{ground}" stroke="{BROWN}" stroke-width="5"/>\n')
        for px in (0.12, 0.86):
            x = w * px
            body += (f'<path d="M{x} {h * 0.5} L{x + 44} {h * 0.7} H{x - 44} Z M{x} {h * 0.58} L{x + 54} {h * 0.8} '
                     f'H{x - 54} Z" fill="#2D6A4F" stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>\n')
        for sx, sy in ((0.1, 0.2), (0.42, 0.1), (0.9, 0.34), (0.62, 0.5), (0.3, 0.56)):
            body += f'<circle cx="{w * sx}" cy="{h * sy}" r="7" fill="#FFFFFF"/>\n'
        # A drift, a block of ice and a sprig of berries in the snow.
        body += (f'<path d="M{w * 0.58} {h * 0.9} Q{w * 0.66} {h * 0.8} {w * 0.76} {h * 0.84} Q{w * 0.86} {h * 0.8} '
                 f'{w * 0.96} {h * 0.9} Z" fill="#FFFFFF" stroke="{BROWN}" stroke-width="5" stroke-linejoin="round"/>\n')
        body += (f'<rect x="{w * 0.2}" y="{h * 0.8}" width="{h * 0.1}" height="{h * 0.09}" rx="8" fill="#7FE3FF" '
                 f'opacity="0.9" stroke="{BROWN}" stroke-width="5"/><path d="M{w * 0.2 + 10} {h * 0.8 + 12} l14 0" '
                 f'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>\n')
        for bx, by in ((0.64, 0.9), (0.67, 0.92), (0.7, 0.895)):
            body += f'<circle cx="{w * bx}" cy="{h * by}" r="9" fill="{accent}" stroke="{BROWN}" stroke-width="3"/>\n'
        body += ball(w * 0.46, h * 0.84, h * 0.06)
    else:  # candy
        body += cloud(w * 0.1, h * 0.18, 1.0) + cloud(w * 0.66, h * 0.26, 0.8)
        body += (f'<path d="M0 {h * 0.7} Q{w * 0.3} {h * 0.54} {w * 0.6} {h * 0.68} T{w} {h * 0.62} V{h} H0 Z" '
                 f'fill="{wall}" stroke="{BROWN}" stroke-width="5"/>\n')
        body += (f'<path d="M0 {h * 0.8} Q{w * 0.4} {h * 0.7} {w * 0.8} {h * 0.8} T{w} {h * 0.78} V{h} H0 Z" '
                 f'fill="{ground}" stroke="{BROWN}" stroke-width="5"/>\n')
        for lx, colour in ((0.22, accent), (0.78, "#FFD23F")):
            x = w * lx
            body += (f'<rect x="{x - 7}" y="{h * 0.45}" width="14" height="{h * 0.32}" fill="#FFFFFF" stroke="{BROWN}" '
                     f'stroke-width="4"/><circle cx="{x}" cy="{h * 0.42}" r="{h * 0.09}" fill="{colour}" '
                     f'stroke="{BROWN}" stroke-width="5"/><path d="M{x - h * 0.05} {h * 0.42} A{h * 0.05} {h * 0.05} 0 '
                     f'1 1 {x + h * 0.02} {h * 0.45}" fill="none" stroke="#FFFFFF" stroke-width="6"/>\n')
        body += ball(w * 0.5, h * 0.86, h * 0.06)
    return body


def theme_pictures():
    """Per theme: the card picture (rounded, 620 x 600) and the level panel's header (1080 x 640)."""
    for t in ms.THEMES:
        name = t[0]
        card = (f'<defs><clipPath id="card"><rect x="3" y="3" width="614" height="594" rx="30"/></clipPath></defs>\n'
                f'<g clip-path="url(#card)">\n{scenery(name, 620, 600)}</g>\n'
                f'<rect x="3" y="3" width="614" height="594" rx="30" fill="none" stroke="{BROWN}" stroke-width="6"/>\n')
        svg(f"ui/themes/{name}.svg", 620, 600, card)
        svg(f"ui/themes/{name}-header.svg", 1080, 640, scenery(name, 1080, 640))
    # The menus' ground: two rolling hills, stretched across the screen's bottom.
    svg("ui/themes/menu-hills.svg", 1080, 340,
        f'<path d="M-10 120 Q270 10 560 90 T1090 70 V350 H-10 Z" fill="#B8E6A6" stroke="{BROWN}" stroke-width="6"/>\n'
        f'<path d="M-10 210 Q360 110 720 190 T1090 170 V350 H-10 Z" fill="#8FD07A" stroke="{BROWN}" stroke-width="6"/>\n')
    svg("ui/icons/forward.svg", 128, 128,
        f'  <path d="M114 64 L68 20 V44 H16 V84 H68 V108 Z" fill="#FFFFFF" stroke="#4A3426" stroke-width="8" '
        f'stroke-linejoin="round"/>\n  <path d="M62 52 H24 V76 H62 Z" fill="#D6EEF8"/>\n')


# ---------- level select ----------
def level_item_template():
    """One level button: the locked look, the playable frame over it, three star slots and the crown."""
    square = rect((0.5, 1), pivot=(0.5, 1), size=(LEVEL_CELL[0], LEVEL_CELL[0]))
    slots, stars = [], []
    for i, x in ((1, -50), (2, 0), (3, 50)):
        y = 24 if i == 2 else 18
        slots.append(icon(f"slot{i}", "ui/icons/star-dark.svg", rect((0.5, 0), pos=(x, y), size=(46, 46))))
        stars.append(icon(f"star{i}", "ui/icons/star.svg", rect((0.5, 0), pos=(x, y), size=(50, 50)), oid=f"star{i}",
                          active=False))
    ms.write(LEVEL_ITEM, node("LevelItem", [
        rect(size=LEVEL_CELL),
        {"type": "LevelItem", "lvText": {"ref": "lvText", "component": "Text"},
         "lvTextOn": {"ref": "lvTextOn", "component": "Text"}, "OnFrame": {"ref": "onFrame"},
         "star1": {"ref": "star1"}, "star2": {"ref": "star2"}, "star3": {"ref": "star3"}, "crown": {"ref": "crown"}},
        *press([binding("item", "LevelItem", "OnItemClicked")]),
    ], [
        node("off", [square, dict(panel("#D9CBB8", "#9A8670", 30))], [
            ms.text("number", "1", 60, "#9A8670", oid="lvText", rt=rect((0, 0), (1, 1), pos=(0, 8), size=(0, -40))),
            icon("lock", "ui/icons/lock.svg", rect((1, 0), pos=(-30, 30), size=(52, 52))),
        ]),
        node("on", [square, dict(panel(ORANGE, ORANGE_EDGE, 30))], [
            ms.text("number", "1", 68, "#FFFFFF", oid="lvTextOn", outline="#A34F00",
                    rt=rect((0, 0), (1, 1), pos=(0, 4), size=(0, -30))),
        ], oid="onFrame", active=False),
        *slots, *stars,
        icon("crown", "ui/icons/crown.svg", rect((1, 1), pos=(-14, -8), size=(68, 68)), oid="crown", active=False),
    ], oid="item"))


def theme_card(index, theme):
    name, display, _, require, _, _, _ = theme
    ref = lambda oid: {"ref": f"{name}{oid}"}
    picture = rect((0.5, 1), pivot=(0.5, 1), pos=(0, -30), size=(620, 600))
    bottom = rect((0.5, 0), pivot=(0.5, 0), pos=(0, 44), size=(440, 136))
    comps = [
        rect(size=(680, 1000)), dict(panel(CREAM, BROWN, 40)),
        *press([binding(f"{name}Card", "ThemeItem", "OnClicked")]),
        {"type": "ThemeItem", "icon": {"ref": f"{name}Picture", "component": "Image"},
         "titleText": {"ref": f"{name}Title", "component": "Text"},
         "starsText": {"ref": f"{name}Need", "component": "Text"},
         "starsText2": {"ref": f"{name}Need2", "component": "Text"},
         "lockedIcon": ref("Locked"), "lockedOn": ref("Card"), "lockedOff": ref("Veil"), "comingSoon": ref("Coming"),
         "themeIndex": index},
        # The unlock: the lock bursts away and a star flashes over the picture.
        {"type": "ClipPlayer", "clips": [{"asset": "clips/theme-unlock.json"}], "defaultClip": "theme-unlock",
         "playOnEnable": False},
    ]
    return node(name, comps, [
        node("picture", [picture, {"type": "Image", "sprite": {"asset": f"ui/themes/{name}.svg"},
                                   "preserveAspect": True, "raycastTarget": False}], oid=f"{name}Picture"),
        ms.text("title", display, 84, TEXT_DARK, oid=f"{name}Title",
                rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -646), size=(620, 120))),
        node("play", [bottom, dict(panel(ORANGE, ORANGE_EDGE, 40))], [
            ltext("label", "levelselect_play", "Play", 64, "#FFFFFF", outline=ORANGE_EDGE)]),
        # Locked: the lock and the stars the theme needs, over the play badge; with fewer stars than that,
        # the picture dims too and says how many to collect.
        node("locked", [stretch()], [
            node("pill", [bottom, dict(panel("#A08A74", BROWN, 40))], [
                icon("lock", "ui/icons/lock.svg", rect((0, 0.5), pos=(86, 4), size=(104, 104))),
                icon("star", "ui/icons/star.svg", rect((0.5, 0.5), pos=(10, 0), size=(84, 84))),
                ms.text("need", str(require), 64, "#FFFFFF", oid=f"{name}Need", outline=BROWN, align=3,
                        rt=rect((0.5, 0.5), pivot=(0, 0.5), pos=(60, 0), size=(150, 110))),
            ]),
            node("veil", [picture, {"type": "Image", "color": "#2B2D4299", "cornerRadius": 30, "raycastTarget": False}], [
                icon("lock", "ui/icons/lock.svg", rect(pos=(0, 110), size=(190, 190))),
                icon("star", "ui/icons/star.svg", rect(pos=(-64, -60), size=(100, 100))),
                ms.text("need", str(require), 80, "#FFFFFF", oid=f"{name}Need2", outline=BROWN, align=3,
                        rt=rect(pivot=(0, 0.5), pos=(-6, -60), size=(200, 120))),
                ltext("hint", "levelselect_morestars", "Collect more stars to unlock", 40, "#FFFFFF", outline=BROWN,
                      rt=rect(pos=(0, -180), size=(560, 80))),
            ], oid=f"{name}Veil"),
        ], oid=f"{name}Locked"),
        node("coming", [stretch()], [
            node("wash", [picture, {"type": "Image", "color": "#FFF8E7B8", "cornerRadius": 30,
                                    "raycastTarget": False}]),
            ltext("label", "levelselect_comingsoon", "Coming Soon", 88, "#FFFFFF", outline=BLUE_EDGE,
                  rt=rect((0.5, 1), pivot=(0.5, 0.5), pos=(0, -330), size=(600, 150))),
            node("badge", [bottom, dict(panel(BLUE, BLUE_EDGE, 40))], [
                ltext("label", "levelselect_staytuned", "Stay Tuned", 56, "#FFFFFF", outline=BLUE_EDGE)]),
        ], oid=f"{name}Coming"),
        icon("flash", "ui/icons/star.svg", rect((0.5, 1), pos=(0, -330), size=(320, 320)), active=False),
    ], oid=f"{name}Card")


def unlock_clip():
    ms.write("clips/theme-unlock.json", {"name": "theme-unlock", "loop": False, "tracks": [
        {"path": "locked/pill", "property": "scale", "keys": [
            {"t": 0, "v": [1, 1, 1]}, {"t": 0.14, "v": [1.2, 1.2, 1.2]}, {"t": 0.36, "v": [0, 0, 0]}]},
        {"path": "locked", "property": "active", "keys": [{"t": 0, "v": True}, {"t": 0.36, "v": False}]},
        {"path": "picture", "property": "scale", "keys": [
            {"t": 0, "v": [1, 1, 1]}, {"t": 0.2, "v": [1.05, 1.05, 1.05]}, {"t": 0.42, "v": [1, 1, 1]}]},
        {"path": "play", "property": "scale", "keys": [{"t": 0, "v": [0, 0, 0]}] + ms.pop(0.3, 1.15)},
        {"path": "flash", "property": "active", "keys": [{"t": 0, "v": True}, {"t": 0.7, "v": False}]},
        {"path": "flash", "property": "scale", "keys": [{"t": 0, "v": [0.2, 0.2, 0.2]}, {"t": 0.5, "v": [1.5, 1.5, 1.5]}]},
        {"path": "flash", "property": "Image.color", "keys": [{"t": 0, "v": [1, 1, 1, 1]}, {"t": 0.25, "v": [1, 1, 1, 1]},
                                                              {"t": 0.7, "v": [1, 1, 1, 0]}]},
    ]})


def level_select():
    level_item_template()
    unlock_clip()
    cards = [theme_card(i, t) for i, t in enumerate(ms.THEMES)]
    strip_y = -60
    strip = node("strip", [
        rect((0, 0.5), (1, 0.5), pos=(0, strip_y), size=(0, 1040)),
        {"type": "Image", "color": "#FFFFFF00"},  # where a finger takes the strip
        {"type": "ScrollView", "content": {"ref": "stripContent", "component": "RectTransform"}, "horizontal": True,
         "vertical": False, "movementType": 0, "inertia": False},
        {"type": "HorizontalScrollSnap", "backwardButton": {"ref": "stripBack"}, "forwardButton": {"ref": "stripNext"}},
    ], [
        node("content", [rect((0, 0.5), pivot=(0, 0.5), size=(0, 1000)),
                         {"type": "GridLayout", "cellSize": [680, 1000], "spacing": [60, 0], "constraint": 2,
                          "constraintCount": 1, "startAxis": 1, "fitContent": True}], cards, oid="stripContent"),
    ], oid="strip")
    grid_w, grid_h = LEVEL_CELL
    panel_header = 640
    list_top = 820
    tip_band = 170  # units kept at the panel's bottom for the tip
    level_panel = node("levelPanel", [stretch(), {"type": "Image", "color": "#FFF3DA", "gradient": 0.08}], [
        node("header", [rect((0.5, 1), pivot=(0.5, 1), size=(1080, panel_header)),
                        {"type": "RawImage", "texture": {"asset": "ui/themes/meadow-header.svg"}, "raycastTarget": False}],
             oid="themeTitle"),
        node("headerEdge", [rect((0, 1), (1, 1), pivot=(0.5, 0.5), pos=(0, -panel_header), size=(0, 12)),
                            {"type": "Image", "color": BROWN, "raycastTarget": False}]),
        node("hills", [rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 300)),
                       {"type": "Image", "sprite": {"asset": "ui/themes/menu-hills.svg"}, "raycastTarget": False}]),
        node("safe", [stretch(), {"type": "SafeArea"}], [
            button("back", None, rect((0, 1), pivot=(0, 1), pos=(48, -48), size=(120, 120)),
                   [binding("levelSelect", "LevelSelectScene", "OnBackClicked")], "secondary", icon="back"),
            pill("stars", rect((1, 1), pivot=(1, 1), pos=(-48, -60), size=(230, 96)), "ui/icons/star.svg", "totalStars2"),
            node("banner", [rect((0.5, 1), pos=(0, -panel_header + 10), size=(640, 150)), dict(panel(ORANGE, ORANGE_EDGE, 40))], [
                ms.text("name", "Meadow", 84, "#FFFFFF", oid="themeName", outline=ORANGE_EDGE)]),
        ]),
        pill("themeStars", rect((0.5, 1), pos=(0, -list_top + 50), size=(300, 92)), "ui/icons/star.svg", "levelStars",
             "0/60", 46),
        # The list of the theme's levels; its bottom edge is lifted above the screen's unsafe band at start.
        # It ends above the tip, so that a theme's twenty levels scroll under the panel's header and
        # never under the tip.
        node("levels", [rect((0, 0), (1, 1), pos=(0, (tip_band - list_top - 10) / 2),
                             size=(0, -(list_top + 10 + tip_band))),
                        {"type": "Image", "color": "#FFFFFF00"},
                        {"type": "ScrollView", "content": {"ref": "levelGrid", "component": "RectTransform"},
                         "horizontal": False, "vertical": True, "movementType": 1}, {"type": "RectMask"}], [
            node("grid", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, grid_h)),
                          {"type": "GridLayout", "cellSize": [grid_w, grid_h], "spacing": list(LEVEL_SPACING),
                           "padding": {"left": 0, "right": 0, "top": 35, "bottom": 10}, "fitContent": True}],
                 oid="levelGrid"),
        ], oid="levelList"),
        # On the hills under the list: white with the panels' outline, as text on colour reads.
        ltext("tip", "levelselect_tip", "Win levels to earn stars: stars open new worlds.", 36, "#FFFFFF",
              outline=BROWN, rt=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 36), size=(900, 110))),
    ], oid="levelPanel")
    ui = canvas([
        background(),
        node("hills", [rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 340)),
                       {"type": "Image", "sprite": {"asset": "ui/themes/menu-hills.svg"}, "raycastTarget": False}]),
        node("safe", [stretch(), {"type": "SafeArea"}], [
            top_bar(binding("levelSelect", "LevelSelectScene", "OnHomeButtonClicked"), "home", "coins", "gems"),
            ltext("title", "levelselect_title", "Choose a World", 92, "#FFFFFF", outline=BLUE_EDGE,
                  rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -200), size=(840, 130))),
            pill("stars", rect((0.5, 1), pivot=(0.5, 1), pos=(0, -340), size=(250, 100)), "ui/icons/star.svg",
                 "totalStars", size=52),
            strip,
            step_button("previous", "back", rect((0, 0.5), pivot=(0, 0.5), pos=(20, strip_y), size=(112, 112)), "strip",
                        "BackwardButtonPressed", "stripBack"),
            step_button("next", "forward", rect((1, 0.5), pivot=(1, 0.5), pos=(-20, strip_y), size=(112, 112)), "strip",
                        "ForwardButtonPressed", "stripNext"),
            ltext("swipe", "levelselect_swipe", "Swipe to see every world", 36, TEXT_DARK, bold=False,
                  rt=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 36), size=(820, 70))),
        ]),
        level_panel,
        message_popup(),
        loading_overlay(),
    ])
    titles = [{"asset": f"ui/themes/{t[0]}-header.svg"} for t in ms.THEMES]
    controller = node("LevelSelect", [{
        "type": "LevelSelectScene", "coinsText": {"ref": "coins", "component": "Text"},
        "gemsText": {"ref": "gems", "component": "Text"}, "messagePopup": {"ref": "msgPopup"},
        "sceneLoading": {"ref": "loading"}, "starsText": {"ref": "totalStars", "component": "Text"},
        "starsText2": {"ref": "totalStars2", "component": "Text"}, "levelPanel": {"ref": "levelPanel"},
        "levelStarsText": {"ref": "levelStars", "component": "Text"}, "levelTemplate": {"template": LEVEL_ITEM},
        "levelContainer": {"ref": "levelGrid"}, "levelListView": {"ref": "levelList"},
        "themeTitle": {"ref": "themeTitle", "component": "RawImage"}, "themeTitles": titles,
        "themeNameText": {"ref": "themeName", "component": "Text"}}], oid="levelSelect")
    ms.write("scenes/LevelSelect.json", {"objects": [controller, ui]})


# ---------- shop ----------
def ball_card_templates():
    button_rt = rect((0.5, 0), pivot=(0.5, 0), pos=(0, 18), size=(228, 88))
    buy = lambda h: [binding("card", "BallItem", h)]

    def price_button(name, fill, edge, asset, oid):
        return node(name, [button_rt, dict(panel(fill, edge, 30)), *press(buy("OnItemBuyClicked"))], [
            icon("icon", asset, rect((0, 0.5), pos=(44, 0), size=(70, 70))),
            ms.text("price", "0", 44, "#FFFFFF", oid=oid, outline=edge, align=3,
                    rt=rect((0, 0), (1, 1), pivot=(0.5, 0.5), pos=(42, 0), size=(-96, -12))),
        ], oid=f"{name}Btn")

    ms.write(BALL_CARD, node("BallCard", [
        rect(size=CARD),
        {"type": "BallItem", "title": {"ref": "title", "component": "Text"},
         "priceCoin": {"ref": "priceCoin", "component": "Text"}, "priceGem": {"ref": "priceGem", "component": "Text"},
         "description": {"ref": "desc", "component": "Text"}, "OnFrame": {"ref": "onFrame"},
         "OffFrame": {"ref": "offFrame"}, "Selected": {"ref": "selected"},
         "icon": {"ref": "picture", "component": "RawImage"}, "coinBuyButton": {"ref": "buyCoinBtn"},
         "gemBuyButton": {"ref": "buyGemBtn"}, "useButton": {"ref": "useBtn"}, "usingButton": {"ref": "usingBtn"}},
    ], [
        node("off", [stretch(), dict(panel("#EFE3CC", BROWN, 30))], oid="offFrame"),
        node("on", [stretch(), dict(panel("#FFFFFF", BROWN, 30))], oid="onFrame", active=False),
        node("selected", [rect((0, 0), (1, 1), size=(14, 14)),
                          {"type": "Image", "color": "#FFFFFF00", "cornerRadius": 36, "outlineWidth": 10,
                           "outlineColor": ORANGE, "raycastTarget": False}], [
            icon("check", "ui/icons/check.svg", rect((1, 1), pos=(-20, -20), size=(76, 76)))], oid="selected", active=False),
        node("picture", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(190, 190)),
                         {"type": "RawImage", "texture": {"asset": "ui/balls/classic.png"}, "preserveAspect": True,
                          "raycastTarget": False}], oid="picture"),
        ms.text("title", "Ball", 42, TEXT_DARK, oid="title", rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -202), size=(240, 58))),
        ms.text("desc", "", 28, "#7A6250", oid="desc", bold=False,
                rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -258), size=(240, 76))),
        price_button("buyCoin", ORANGE, ORANGE_EDGE, "ui/icons/coin.svg", "priceCoin"),
        price_button("buyGem", VIOLET, VIOLET_EDGE, "ui/icons/gem.svg", "priceGem"),
        node("use", [button_rt, dict(panel(BLUE, BLUE_EDGE, 30)), *press(buy("OnUseButtonClicked"))], [
            ltext("label", "shop_use", "Use", 48, "#FFFFFF", outline=BLUE_EDGE)], oid="useBtn", active=False),
        node("using", [button_rt, dict(panel(GREEN, GREEN_EDGE, 30))], [
            icon("icon", "ui/icons/check.svg", rect((0, 0.5), pos=(40, 0), size=(60, 60))),
            ltext("label", "shop_using", "In Use", 40, "#FFFFFF", outline=GREEN_EDGE,
                  rt=rect((0, 0), (1, 1), pos=(30, 0), size=(-76, -12)))], oid="usingBtn", active=False),
    ], oid="card"))
    ms.write(BALL_FILLER, node("BallCardFiller", [
        rect(size=CARD), {"type": "Image", "color": "#FFF8E780", "cornerRadius": 30, "outlineWidth": 6,
                          "outlineColor": "#6B4F3A50", "raycastTarget": False}], [
        ms.text("mark", "?", 150, "#6B4F3A40", rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -40), size=(200, 200))),
        ltext("label", "shop_more", "More balls soon", 34, "#8A7560", bold=False,
              rt=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 40), size=(230, 110))),
    ]))


def grid_height(cards):
    rows = (cards + CARD_COLUMNS - 1) // CARD_COLUMNS
    return rows * CARD[1] + (rows - 1) * CARD_GAP


def shop():
    ball_card_templates()
    ordinary = sum(1 for b in ms.BALLS if b[4] != 2) + 1  # with the filler card
    special = sum(1 for b in ms.BALLS if b[4] == 2) + 1
    width = CARD_COLUMNS * CARD[0] + (CARD_COLUMNS - 1) * CARD_GAP
    grid = lambda oid, y, n: node(oid, [rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(width, grid_height(n))),
                                        {"type": "GridLayout", "cellSize": list(CARD), "spacing": [CARD_GAP, CARD_GAP],
                                         "constraint": 1, "constraintCount": CARD_COLUMNS}], oid=oid)
    heading = lambda name, key, value, y: ltext(name, key, value, 56, TEXT_DARK,
                                                rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(820, 80)))
    y1 = -100
    y2 = y1 - grid_height(ordinary) - 40
    y3 = y2 - 90
    content_h = -y3 + grid_height(special) + 40
    list_top = 900
    ui = canvas([
        background(),
        node("safe", [stretch(), {"type": "SafeArea"}], [
            top_bar(binding("shop", "ShopScene", "OnBackClicked"), "back", "coins", "gems"),
            ltext("title", "shop_title", "Ball Shop", 92, "#FFFFFF", outline=BLUE_EDGE,
                  rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -196), size=(840, 130))),
            node("showcase", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -330), size=(440, 440)),
                              {"type": "Image", "color": "#FFFFFF", "cornerRadius": 220, "gradient": 0.1,
                               "outlineWidth": 6, "outlineColor": BROWN, "shadowColor": "#00000040",
                               "shadowOffset": [0, -10], "shadowSoftness": 14, "raycastTarget": False}], [
                node("ball", [rect(size=(380, 380)), {"type": "RawImage", "texture": {"asset": "ui/balls/classic.png"},
                                                      "preserveAspect": True, "raycastTarget": False}], oid="waveBall"),
            ]),
            node("inUse", [rect((0.5, 1), pos=(0, -790), size=(300, 80)), dict(panel(GREEN, GREEN_EDGE, 40))], [
                ltext("label", "shop_inuse", "In Use", 44, "#FFFFFF", outline=GREEN_EDGE)]),
            node("list", [rect((0, 0), (1, 1), pos=(0, -(list_top - 24) / 2), size=(0, -(list_top + 24))),
                          {"type": "Image", "color": "#FFFFFF00"},
                          {"type": "ScrollView", "content": {"ref": "shopContent", "component": "RectTransform"},
                           "horizontal": False, "vertical": True, "movementType": 1}, {"type": "RectMask"}], [
                node("content", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, content_h))], [
                    heading("ballsTitle", "shop_balls", "Balls", -10),
                    grid("skinBalls", y1, ordinary),
                    heading("specialTitle", "shop_special", "Special Balls", y2),
                    grid("specialBalls", y3, special),
                ], oid="shopContent"),
            ]),
        ]),
        node("popupReward", [stretch()], [], oid="popupReward", active=False),
        message_popup(),
        loading_overlay(),
    ])
    controller = node("Shop", [{
        "type": "ShopScene", "coinsText": {"ref": "coins", "component": "Text"},
        "gemsText": {"ref": "gems", "component": "Text"}, "messagePopup": {"ref": "msgPopup"},
        "sceneLoading": {"ref": "loading"}, "waveBall": {"ref": "waveBall", "component": "RawImage"},
        "ballTemplate": {"template": BALL_CARD}, "nullBallTemplate": {"template": BALL_FILLER},
        "skinBallContainer": {"ref": "skinBalls"}, "specialallContainer": {"ref": "specialBalls"},
        "popupReward": {"ref": "popupReward"}}], oid="shop")
    ms.write("scenes/Shop.json", {"objects": [controller, ui]})


def write_all():
    theme_pictures()
    level_select()
    shop()
