"""The main menu scene ("Start"): title, play, shop, achievements, daily reward, the settings popup with
sound, difficulty, how to play and the privacy policy, the first-run difficulty popup, the rate-us
popup, the three-page "How to play" pager, and the bottom strip with the version.

Written by tools/make_scenes.py (which calls write_start); every label carries a language-table key.
"""
from make_scenes import (BLUE, BLUE_EDGE, BROWN, CREAM, ORANGE, ORANGE_EDGE, RED, RED_EDGE, SHADOW, TEXT_DARK,
                         binding, button, canvas, currency_bar, loading_overlay, message_popup, node, panel, press, rect,
                         stretch, text, write)
import reward_screens

MENU = "menu"  # the MainScene object's id
# The title's height as a share of the screen (300 units below the top of a 1080 x 1920 one), so that
# on taller screens it keeps its distance to the ball as well as to the top.
TITLE_AT = 1 - 300 / 1920
GRASS, GRASS_EDGE = "#7CC36A", "#4E8F3F"


def menu(handler, **arg):
    return [binding(MENU, "MainScene", handler, **arg)]


def icon(name, path, rt=None):
    return node(name, [rt or stretch(18), {"type": "Image", "sprite": {"asset": path}, "preserveAspect": True,
                                            "raycastTarget": False}])


def ribbon(title, key, oid=None):
    """A dialog's title: an orange band over the frame's top edge."""
    return node("ribbon", [rect((0.5, 1), pivot=(0.5, 0.5), size=(620, 130)), panel(ORANGE, ORANGE_EDGE)], [
        text("title", title, 64, "#FFFFFF", outline=ORANGE_EDGE, oid=oid, key=key, rt=stretch(14)),
    ])


def close_button(bindings):
    return button("close", None, rect((1, 1), pivot=(0.5, 0.5), pos=(-16, -16), size=(120, 120)), bindings, "danger",
                  icon="close")


def window(name, oid, size, children, pop=True):
    """A popup: the scene behind dimmed, a cream frame that pops in."""
    frame = [rect(size=size), panel()]
    if pop:
        frame.append({"type": "PopIn"})
    return node(name, [stretch()], [
        node("dim", [stretch(), {"type": "Image", "color": "#1E1E2490"}]),
        node("frame", frame, children),
    ], oid=oid)


def choice(name, label, key, rt, bindings, oid):
    """A button showing one of two looks: "on" (chosen, orange with a tick) or "off" (cream)."""
    return node(name, [rt, *press(bindings)], [
        node("on", [stretch(), panel(ORANGE, ORANGE_EDGE)], [
            text("label", label, 44, "#FFFFFF", outline=ORANGE_EDGE, key=key, rt=stretch(16)),
            icon("tick", "ui/icons/check.svg", rect((1, 1), pivot=(0.5, 0.5), pos=(-12, -12), size=(64, 64))),
        ]),
        node("off", [stretch(), panel("#FFFFFF", "#C9B8A3")], [
            text("label", label, 44, TEXT_DARK, key=key, rt=stretch(16)),
        ], active=False),
    ], oid=oid)


def difficulty_row(suffix, y, width, height, gap):
    names = [("easy", "Easy", 0), ("medium", "Medium", 1), ("hard", "Hard", 2)]
    step = width + gap
    return [choice(n, label, f"menu_{n}", rect(pos=((i - 1) * step, y), size=(width, height)),
                   menu("OnDifficultySelect", int=level), oid=f"{n}Btn{suffix}")
            for i, (n, label, level) in enumerate(names)]


def settings_window():
    label = lambda name, value, key, y: text(name, value, 44, TEXT_DARK, align=3, key=key,
                                             rt=rect(pos=(-120, y), size=(480, 110)))
    sound = node("sound", [rect(pos=(250, 300), size=(140, 140)), panel(BLUE, BLUE_EDGE, 36),
                           *press(menu("ToggleSound"))], [
        icon("on", "ui/icons/sound.svg", stretch(26)),
        node("off", [stretch(26), {"type": "Image", "sprite": {"asset": "ui/icons/sound-off.svg"},
                                   "preserveAspect": True, "raycastTarget": False}], active=False),
    ], oid="soundToggle")
    return window("settings", "popupSetting", (900, 1180), [
        ribbon("Settings", "menu_settings"),
        close_button(menu("OnCloseWindowClicked", object={"ref": "popupSetting"})),
        label("soundLabel", "Sound", "menu_sound", 300),
        sound,
        node("rule", [rect(pos=(0, 190), size=(780, 6)), {"type": "Image", "color": "#E8DCCB", "cornerRadius": 3}]),
        text("difficultyLabel", "Difficulty", 44, TEXT_DARK, key="menu_difficulty", rt=rect(pos=(0, 110), size=(780, 90))),
        *difficulty_row("", -20, 250, 120, 20),
        node("rule2", [rect(pos=(0, -140), size=(780, 6)), {"type": "Image", "color": "#E8DCCB", "cornerRadius": 3}]),
        button("howToPlay", None, rect(pos=(0, -260), size=(620, 130)), menu("OnHowToPlayClick"), "secondary"),
        button("privacy", None, rect(pos=(0, -420), size=(620, 110)), menu("OnPrivacyPolicyClicked"), "secondary"),
    ])


def icon_label_button(name, rt, bindings, icon_path, label, key, style="secondary"):
    """A square icon button with its name under it."""
    b = button(name, None, rt, bindings, style)
    b.setdefault("children", []).append(icon("icon", icon_path, stretch(30)))
    b["children"].append(text("caption", label, 38, TEXT_DARK, key=key,
                              rt=rect((0.5, 0), pivot=(0.5, 1), pos=(0, -12), size=(300, 70))))
    return b


def label_on(b, label, key, icon_path, size=48):
    """Fills a wide button made without a label: an icon at the left and the label."""
    b.setdefault("children", []).append(icon("icon", icon_path, rect((0, 0.5), pivot=(0, 0.5), pos=(26, 0), size=(84, 84))))
    b.setdefault("children", []).append(text("label", label, size, "#FFFFFF", outline=BLUE_EDGE, key=key,
                              rt=rect((0, 0), (1, 1), size=(-150, -20), pos=(50, 0))))
    return b


def difficulty_window():
    return window("difficulty", "popupDifficulty", (900, 1060), [
        ribbon("Choose Difficulty", "menu_choosedifficulty"),
        text("body", "How tricky should the monsters be? You can change it any time in Settings.", 38, TEXT_DARK,
             key="menu_choosedifficultycontent", bold=False, rt=rect(pos=(0, 300), size=(780, 180))),
        *difficulty_row("2", 0, 240, 220, 24),
        button("ok", "OK", rect(pos=(0, -330), size=(460, 140)), menu("OnCloseWindowClicked",
                                                                       object={"ref": "popupDifficulty"}),
               "primary", size=60, key="menu_ok"),
    ])


def rate_window():
    rate = {"ref": "popupRate"}
    stars = []
    for i in range(5):
        x = (i - 2) * 150
        stars.append(node(f"star{i + 1}", [rect(pos=(x, 40), size=(136, 136)),
                                           {"type": "Image", "sprite": {"asset": "ui/icons/star-dark.svg"},
                                            "preserveAspect": True},
                                           *press([binding("popupRate", "RateUs", "OnStarClicked",
                                                                                  int=i + 1)])], [
            icon("on", "ui/icons/star.svg", stretch()),
        ], oid=f"rateStar{i + 1}"))
        stars[-1]["children"][0]["active"] = False
    w = window("rate", "popupRate", (900, 900), [
        ribbon("Rate Us", "rate_title", oid="rateTitle"),
        close_button([binding("popupRate", "RateUs", "HidePopup", object=rate)]),
        text("message", "Enjoying Zarno? Tap the stars to tell us how much!", 40, TEXT_DARK, key="rate_message",
             oid="rateMessage", bold=False, rt=rect(pos=(0, 250), size=(760, 160))),
        node("stars", [rect(pos=(0, 0), size=(760, 200))], stars),
        button("rate", "Rate", rect(pos=(0, -280), size=(460, 140)), [binding("popupRate", "RateUs", "OnRateusClicked")],
               "primary", oid="rateButton", size=60, active=False, key="rate_confirm"),
    ])
    w["components"].append({"type": "RateUs", "stars": [{"ref": f"rateStar{i + 1}"} for i in range(5)],
                            "rateButton": {"ref": "rateButton"}, "title": {"ref": "rateTitle", "component": "Text"},
                            "message": {"ref": "rateMessage", "component": "Text"}})
    return w


HOW_TO_PAGES = [
    ("drag", "Drag, flick and tap", "Drag to push the ball toward the goal. Flick at the end of a drag to kick it "
                                    "into the air. Tap to stop it."),
    ("ice", "Ice", "Ice blocks catch the ball. Rub the screen with short drags to crack it free."),
    ("monsters", "Monsters", "Monsters chase the ball and kick it away. Slip past them, or hop over their legs "
                             "with a flick."),
]


def how_to_window():
    pages = []
    for i, (name, _, body) in enumerate(HOW_TO_PAGES):
        pages.append(node(f"page{i + 1}", [rect((0, 1), pivot=(0, 1), size=(860, 880))], [
            node("picture", [rect((0.5, 1), pivot=(0.5, 1), pos=(0, -20), size=(600, 480)),
                             {"type": "Image", "color": "#DDF1FF", "cornerRadius": 36, "raycastTarget": False}], [
                icon("art", f"ui/howto/{name}.svg", stretch(20)),
            ]),
            text("body", body, 40, TEXT_DARK, key=f"howto_{name}", bold=False,
                 rt=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 20), size=(780, 330))),
        ]))
    dots = []
    for i in range(len(HOW_TO_PAGES)):
        dots.append(node(f"dot{i + 1}", [rect(pos=((i - 1) * 64, 0), size=(40, 40)),
                                         {"type": "Image", "color": "#E0D3C2", "cornerRadius": 20,
                                          "raycastTarget": False}], [
            node("selected", [stretch(), {"type": "Image", "color": ORANGE, "cornerRadius": 20, "outlineWidth": 4,
                                          "outlineColor": ORANGE_EDGE, "raycastTarget": False}], active=i == 0),
        ]))

    def arrow(name, x, svg, handler):
        b = button(name, None, rect((0.5, 0), pivot=(0.5, 0.5), pos=(x, 110), size=(130, 130)),
                   [binding("pager", "PageView", handler)], "secondary", oid=f"pager{name.capitalize()}")
        b.setdefault("children", []).append(icon("icon", svg, stretch(26)))
        # The disabled look over the button.
        b.setdefault("children", []).append(node("off", [stretch(), {"type": "Image", "color": "#FFF8E7B0", "cornerRadius": 24,
                                                      "raycastTarget": False}], active=False))
        return b

    viewport = node("pager", [
        rect((0.5, 1), pivot=(0.5, 1), pos=(0, -110), size=(860, 880)),
        {"type": "Image", "color": "#FFFFFF00"},
        {"type": "RectMask"},
        {"type": "ScrollView", "content": {"ref": "pagerContent", "component": "RectTransform"}, "horizontal": True,
         "vertical": False, "movementType": 2, "inertia": False},
        {"type": "PageView", "title": {"ref": "pagerTitle", "component": "Text"}, "indicator": {"ref": "pagerDots"},
         "backwardButton": {"ref": "pagerBack"}, "forwardButton": {"ref": "pagerNext"},
         "titles": [t for _, t, _ in HOW_TO_PAGES]},
    ], [node("content", [rect((0, 1), pivot=(0, 1), size=(860 * len(HOW_TO_PAGES), 880))], pages,
             oid="pagerContent")], oid="pager")
    # The pager writes the page's title; the ribbon's label has no key of its own.
    head = node("ribbon", [rect((0.5, 1), pivot=(0.5, 0.5), size=(700, 130)), panel(ORANGE, ORANGE_EDGE)], [
        text("title", HOW_TO_PAGES[0][1], 60, "#FFFFFF", outline=ORANGE_EDGE, oid="pagerTitle", rt=stretch(14)),
    ])
    return window("howToPlay", "popupHowToPlay", (940, 1260), [
        head,
        close_button(menu("OnHowToPlayClosed")),
        viewport,
        node("dots", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 110), size=(300, 60))], dots, oid="pagerDots"),
        arrow("back", -300, "ui/menu/prev.svg", "BackwardButtonPressed"),
        arrow("next", 300, "ui/menu/next.svg", "ForwardButtonPressed"),
    ])


def background():
    """Clouds over the backdrop's sky; the sky, the meadow and the ball are the 3D backdrop behind."""
    clouds = [node(f"cloud{i}", [rect((ax, 1), pivot=(0.5, 0.5), pos=(0, y), size=(w, w / 2)),
                                 {"type": "Image", "sprite": {"asset": "ui/menu/cloud.svg"}, "raycastTarget": False,
                                  "color": "#FFFFFFC0"}])
              for i, (ax, y, w) in enumerate([(0.06, -150, 280), (0.95, -330, 300), (0.12, -1290, 240),
                                              (0.86, -1480, 280)])]
    return node("background", [stretch()], clouds)


# ---------- the 3D backdrop of the splash and the main menu ----------
BACKDROP = "templates/menu/Backdrop.json"
MEADOW = ("#7CC36A", "#C8935A", "#FF7A45", "#5FB4F0", "#DDF1FF")  # the meadow theme's palette
GOAL_RED = "#FF5A1F"
# Where the backdrop's camera looks from: the island fills the band between the tagline and the play
# button of a portrait screen.
CAMERA_AT, CAMERA_PITCH = (0, 5.6, -13.5), 24.5


def backdrop_template():
    """A floating meadow island under the meadow's sky: the goal at its back, a monster keeping it and
    the ball hopping in front. Framed so that the island sits between the title and the play button of
    a portrait screen. Decoration only: no physics bodies move, no game logic runs (the monster's
    behaviour and agent are off, its animator idles), a few dozen instanced draws."""
    ground, soil, _, sky_top, sky_bottom = MEADOW
    mesh = lambda shape, colour, **kw: dict({"type": "MeshRenderer", "mesh": shape, "color": colour}, **kw)
    goal = node("Goal", [], [
        node("PostLeft", [mesh("cylinder", GOAL_RED)], position=[-1.1, 0.6, 0], scale=[0.2, 0.6, 0.2]),
        node("PostRight", [mesh("cylinder", GOAL_RED)], position=[1.1, 0.6, 0], scale=[0.2, 0.6, 0.2]),
        node("Bar", [mesh("cylinder", GOAL_RED)], position=[0, 1.22, 0], rotation=[0, 0, 90], scale=[0.2, 1.2, 0.2]),
        node("Net", [mesh("box", "#FFFFFF99", transparent=True, castShadows=False)], position=[0, 0.6, 0.55],
             scale=[2.2, 1.2, 0.06]),
    ], position=[0.3, 0, 1.2])
    monster = {"template": "templates/monsters/Grunt.json", "id": "backdropMonster", "overrides": {
        "Grunt": {"position": [1.25, 0, 0.35], "rotation": [0, 200, 0], "scale": 0.62,
                  "components": {"ZarnoEnemy": {"enabled": False}, "NavMeshAgent": {"enabled": False}}},
        "Grunt/HealthBar": {"remove": True},
        "Grunt/Puff": {"remove": True},
    }}
    ball = node("Ball", [mesh("ball", "#FFFFFF", secondaryColor="#1E1E24"),
                         {"type": "ClipPlayer", "clips": [{"asset": "clips/menu-backdrop-ball.json"}],
                          "defaultClip": "menu-backdrop-ball"}], position=[-0.55, 0.32, -0.6], scale=0.64)
    flowers = [node(f"flower{i}", [mesh("icosahedron", c, castShadows=False)], position=[x, 0.06, z], scale=0.14)
               for i, (x, z, c) in enumerate([(-1.9, -0.3, "#FFD23F"), (-1.6, 0.9, "#FF99C8"), (2.1, -0.6, "#FFFFFF"),
                                              (-0.9, 1.6, "#FFD23F"), (1.9, 1.3, "#FF99C8")])]
    bushes = [node(f"bush{i}", [mesh("icosahedron", "#5DAE55")], position=[x, 0.2, z], scale=[s, s * 0.8, s])
              for i, (x, z, s) in enumerate([(-2.0, 1.6, 0.7), (2.3, 0.6, 0.55), (-2.4, 0.5, 0.45)])]
    camera = node("Camera", [{"type": "Camera", "fieldOfView": 38, "nearClip": 0.5, "farClip": 80, "main": True},
                             {"type": "ClipPlayer", "clips": [{"asset": "clips/menu-backdrop-camera.json"}],
                              "defaultClip": "menu-backdrop-camera"}],
                  position=CAMERA_AT, rotation=[CAMERA_PITCH, 0, 0], oid="backdropCamera")
    island = node("Island", [], [
        node("Turf", [mesh("cylinder", ground)], position=[0, -0.15, 0.4], scale=[5.6, 0.15, 4.4]),
        node("Edge", [mesh("cylinder", "#5FA651", castShadows=False)], position=[0, -0.42, 0.4], scale=[5.5, 0.14, 4.3]),
        node("Soil", [mesh("cone", soil, castShadows=False)], position=[0, -1.45, 0.4], rotation=[180, 0, 0],
             scale=[5.3, 1.9, 4.1]),
        *flowers, *bushes, goal, monster, ball,
    ])
    return node("Backdrop", [], [
        node("Sky", [{"type": "RenderSettings", "skyTop": sky_top, "skyBottom": sky_bottom, "fogMode": "none"}]),
        node("Sun", [{"type": "Light", "color": "#FFF6E8", "intensity": 0.8, "ambientColor": "#8A8FA3", "shadows": True,
                      "shadowStrength": 0.5, "shadowDistance": 20, "shadowSoftness": 1.5}], rotation=[50, 35, 0]),
        camera, island,
    ])


def backdrop_clips():
    _, y, z = CAMERA_AT
    # The ball hops on the spot, turning a little each hop so its patches catch the light.
    y0, up = 0.32, 0.95
    keys = []
    for k, t in enumerate([0.0, 0.34, 0.68, 1.6]):
        keys.append({"t": t, "v": [-0.55, [y0, up, y0, y0][k], -0.6]})
    write("clips/menu-backdrop-ball.json", {"name": "menu-backdrop-ball", "loop": True, "tracks": [
        {"property": "position", "keys": keys},
        {"property": "rotation", "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.68, "v": [-40, 60, 0]},
                                          {"t": 1.6, "v": [-40, 60, 0]}]}]})
    # The camera drifts a little from side to side: the scene is alive without anything to read.
    write("clips/menu-backdrop-camera.json", {"name": "menu-backdrop-camera", "loop": True, "tracks": [
        {"property": "position", "keys": [{"t": t, "v": [x, y + dy, z]} for t, dy in ((0, 0), (6, 0.05), (12, 0), (18, 0.05), (24, 0))
                                          for x in [{0: 0, 6: 0.6, 12: 0, 18: -0.6, 24: 0}[t]]]},
        {"property": "rotation", "keys": [{"t": t, "v": [CAMERA_PITCH, yaw, 0]}
                                          for t, yaw in ((0, 0), (6, -2.5), (12, 0), (18, 2.5), (24, 0))]}]})


def write_backdrop():
    backdrop_clips()
    write(BACKDROP, backdrop_template())


def backdrop():
    """The backdrop in a scene."""
    return {"template": BACKDROP, "id": "backdrop"}


def main_column():
    play = button("play", "Play", rect((0.5, 0.5), pos=(0, -110), size=(640, 200)), menu("OnPlayClick"), "primary",
                  size=84, key="menu_play")
    play["components"].append({"type": "ClipPlayer", "clips": [{"asset": "clips/menu-pulse.json"}],
                               "defaultClip": "menu-pulse"})
    row_y = -420
    shop = icon_label_button("shop", rect(pos=(-300, row_y), size=(200, 200)), menu("OnShopClick"),
                             "ui/menu/shop.svg", "Shop", "menu_shop")
    trophies = icon_label_button("achievements", rect(pos=(0, row_y), size=(200, 200)), menu("OnAchievementClicked"),
                                 "ui/menu/trophy.svg", "Achievements", "menu_achievements")
    daily = icon_label_button("daily", rect(pos=(300, row_y), size=(200, 200)), menu("OnDailyRewardClicked"),
                              "ui/menu/gift.svg", "Daily Reward", "menu_dailyreward")
    daily["children"].append(node("alert", [rect((1, 1), pivot=(0.5, 0.5), pos=(-14, -14), size=(64, 64)),
                                            panel(RED, RED_EDGE, 32)], [
        text("mark", "!", 44, "#FFFFFF", outline=RED_EDGE, rt=stretch(4))], oid="dailyRewardAlert"))
    return [*title_block(), play, shop, trophies, daily]


def title_block():
    """The logo and the tagline near the top, where the splash shows them too."""
    return [
        text("title", "Zarno", 190, "#FFFFFF", outline=BLUE_EDGE, key="menu_title",
             rt=rect((0.5, TITLE_AT), pivot=(0.5, 0.5), size=(960, 250))),
        text("tagline", "Flick it. Kick it. Goal!", 48, "#FFFFFF", key="menu_tagline", bold=True, outline=BLUE_EDGE,
             rt=rect((0.5, TITLE_AT), pivot=(0.5, 0.5), pos=(0, -140), size=(900, 80))),
    ]


def bottom_strip():
    """The screen helper's holder: a grass band on the screen's bottom edge, carrying the version."""
    return node("bottom", [rect((0.5, 0), pivot=(0.5, 0.5), pos=(0, 60), size=(1080, 120)),
                           {"type": "Image", "color": GRASS, "gradient": 0.25, "enabled": False,
                            "raycastTarget": False},
                           {"type": "ScreenHelper", "showBannerHolder": True, "matchWidthOrHeight_IPAD": 1,
                            "matchWidthOrHeight_20x9": 0}], [
        node("edge", [rect((0, 1), (1, 1), pivot=(0.5, 0.5), size=(0, 12)),
                      {"type": "Image", "color": GRASS_EDGE, "raycastTarget": False}]),
        node("version", [rect((1, 1), pivot=(1, 1), pos=(-40, -22), size=(400, 50)),
                         {"type": "Text", "text": "Ver.", "fontSize": 30, "color": "#FFFFFF", "alignment": 5,
                          "outlineWidth": 3, "outlineColor": GRASS_EDGE, "raycastTarget": False},
                         {"type": "ZarnoVersionText"}]),
    ])


def menu_clips():
    write("clips/menu-pulse.json", {"name": "menu-pulse", "loop": True, "tracks": [
        {"property": "scale", "keys": [{"t": 0, "v": [1, 1, 1]}, {"t": 0.8, "v": [1.04, 1.04, 1]},
                                       {"t": 1.6, "v": [1, 1, 1]}]}]})


def write_start():
    menu_clips()
    write_backdrop()
    ui = canvas([
        background(),
        bottom_strip(),
        node("safe", [stretch(), {"type": "SafeArea"}], [
            reward_screens.screen_bar(),
            button("settings", None, rect((1, 1), pivot=(1, 1), pos=(-48, -40), size=(132, 132)), menu("OnSetingClick"),
                   "secondary", icon="settings"),
            *main_column(),
            reward_screens.free_coins_entry(),
            reward_screens.flight_layer(),
        ]),
        node("windows", [stretch()], [settings_window(), difficulty_window(), rate_window(), how_to_window()]),
        message_popup(),
        loading_overlay(),
    ])
    settings = ui["children"][3]["children"][0]
    frame = settings["children"][1]
    for child in frame["children"]:
        if child["name"] == "howToPlay":
            label_on(child, "How to Play", "menu_howtoplay", "ui/menu/howto.svg")
        elif child["name"] == "privacy":
            label_on(child, "Privacy Policy", "menu_privacypolicy", "ui/menu/privacy.svg", size=40)
    scene = {"type": "MainScene", "coinsText": {"ref": "coins", "component": "Text"},
             "gemsText": {"ref": "gems", "component": "Text"}, "messagePopup": {"ref": "msgPopup"},
             "sceneLoading": {"ref": "loading"}, "popupMessage": {"ref": "msgPopup"},
             "dailyRewardAlert": {"ref": "dailyRewardAlert"}, "soundToggle": {"ref": "soundToggle"},
             "popupRate": {"ref": "popupRate"}, "popupSetting": {"ref": "popupSetting"},
             "popupDifficulty": {"ref": "popupDifficulty"}, "popupHowToPlay": {"ref": "popupHowToPlay"},
             "privacyPolicyURL": "https://fendrik.com/zarno/privacy"}
    for level in ("easy", "medium", "hard"):
        scene[f"{level}Btn"] = {"ref": f"{level}Btn"}
        scene[f"{level}Btn2"] = {"ref": f"{level}Btn2"}
    write("scenes/Start.json", {"objects": [node("MainScene", [scene], oid=MENU), backdrop(), ui]})
