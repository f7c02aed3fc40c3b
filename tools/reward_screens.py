"""The reward screens: the achievement list with its row templates, the daily-reward calendar, the
free-coins button template for the main menu, and the managers' template that a screen opened on its own
starts. Written by make_scenes.py (it imports this module once its helpers exist)."""
import make_scenes as ms
from make_scenes import (BLUE, BLUE_EDGE, BROWN, CREAM, GOLD, ORANGE, ORANGE_EDGE, SHADOW, TEXT_DARK, VIOLET,
                         binding, button, canvas, currency_bar, loading_overlay, message_popup, node, panel, press,
                         rect, stretch, text, write)

GREEN, GREEN_EDGE = "#5CCB5F", "#3A9A3D"
GREY, GREY_EDGE = "#C9C2B8", "#9A9288"
CALENDAR_BLUE = "#4397BF"  # the calendar's text colour, (67, 151, 191)
MANAGERS = "templates/managers/Managers.json"
ITEM = "templates/achievement/AchievementItem.json"
FILLER = "templates/achievement/AchievementFiller.json"
FREE_COINS = "templates/ui/FreeCoinsButton.json"

# The calendar: coins on the first days, gems later; the seventh day is the big one.
CALENDAR = [(0, 50), (0, 100), (0, 150), (0, 250), (1, 3), (1, 5), (1, 10)]

ACHIEVEMENTS = [
    # target, title, bonus currency (0 coins, 1 gems), bonus, type, description, (zh title, zh desc), (tw title, tw desc)
    (1, "First Visit", 0, 50, 3, "Open the achievements once.", ("初次来访", "打开一次成就页面。"), ("初次來訪", "打開一次成就頁面。")),
    (5, "Regular", 0, 150, 3, "Come back five times.", ("常客", "回来看看五次。"), ("常客", "回來看看五次。")),
    (20, "Devoted Fan", 1, 5, 3, "Come back twenty times.", ("铁杆粉丝", "回来看看二十次。"), ("鐵桿粉絲", "回來看看二十次。")),
    (100, "Coin Collector", 0, 200, 0, "Pick up 100 coins.", ("金币收藏家", "拾取 100 枚金币。"), ("金幣收藏家", "拾取 100 枚金幣。")),
    (500, "Treasure Hunter", 1, 6, 0, "Pick up 500 coins.", ("寻宝猎人", "拾取 500 枚金币。"), ("尋寶獵人", "拾取 500 枚金幣。")),
    (5, "Rising Star", 0, 100, 1, "Earn 5 stars.", ("新星", "获得 5 颗星。"), ("新星", "獲得 5 顆星。")),
    (15, "Star Gazer", 1, 3, 1, "Earn 15 stars.", ("观星者", "获得 15 颗星。"), ("觀星者", "獲得 15 顆星。")),
    (50, "Kick Master", 0, 100, 2, "Kick the ball 50 times.", ("踢球大师", "踢球 50 次。"), ("踢球大師", "踢球 50 次。")),
    (3, "Ball Fashion", 1, 4, 4, "Buy three balls.", ("足球时尚", "购买三个足球。"), ("足球時尚", "購買三個足球。")),
    (1, "First Goal", 0, 50, 5, "Win your first level.", ("首个进球", "赢得第一关。"), ("首個進球", "贏得第一關。")),
    (10, "Winner", 0, 250, 5, "Win ten levels.", ("赢家", "赢得十关。"), ("贏家", "贏得十關。")),
    (10, "Never Give Up", 1, 2, 6, "Fail ten times and keep playing.", ("永不放弃", "失败十次仍继续游戏。"), ("永不放棄", "失敗十次仍繼續遊戲。")),
    (5, "Shortcut", 0, 80, 7, "Skip five levels.", ("捷径", "跳过五关。"), ("捷徑", "跳過五關。")),
]


def catalogue():
    out = []
    for target, title, currency, bonus, kind, desc, zh, tw in ACHIEVEMENTS:
        out.append({"target": target, "displayName": title, "bonusType": currency, "bonus": bonus, "type": kind,
                    "description": desc, "translations": {"chinese": {"displayName": zh[0], "description": zh[1]},
                                                          "chineseTw": {"displayName": tw[0], "description": tw[1]}}})
    return out


def icon(name, asset, rt, oid=None, active=True, extra=None):
    comps = [rt, {"type": "Image", "sprite": {"asset": asset}, "preserveAspect": True, "raycastTarget": False}]
    comps.extend(extra or [])
    return node(name, comps, oid=oid, active=active)


def back_button(handler_target, component):
    return button("back", None, rect((0, 1), pivot=(0, 1), pos=(48, -180), size=(120, 120)),
                  [binding(handler_target, component, "OnBackClicked")], "secondary", icon="back")


def title(label, key):
    return text("title", label, 96, "#FFFFFF", outline=BLUE_EDGE, key=key,
                rt=rect((0.5, 1), pivot=(0.5, 1), pos=(60, -170), size=(760, 150)))


def flight_layer(fid="flight"):
    return node("flight", [stretch(), {"type": "RewardFlight", "coinIcon": {"asset": "ui/icons/coin.svg"},
                                       "gemIcon": {"asset": "ui/icons/gem.svg"}, "coinTarget": {"ref": "coinPill"},
                                       "gemTarget": {"ref": "gemPill"},
                                       "coinCounter": {"ref": "coins", "component": "Text"},
                                       "gemCounter": {"ref": "gems", "component": "Text"}}], oid=fid)


def screen_bar():
    """The currency bar with ids on its two pills, so that rewards can fly to them."""
    bar = currency_bar("coins", "gems")
    bar["children"][0]["id"] = "coinPill"
    bar["children"][1]["id"] = "gemPill"
    return bar


def screen_helper():
    """Fits the canvas to the screen's shape: a tall phone matches the reference width, so the wide
    panels stay on screen."""
    return node("screenHelper", [rect((0.5, 0), pivot=(0.5, 0.5), size=(1080, 0)),
                                 {"type": "Image", "color": "#00000000", "enabled": False, "raycastTarget": False},
                                 {"type": "ScreenHelper", "showBannerHolder": False, "matchWidthOrHeight_IPAD": 1,
                                  "matchWidthOrHeight_20x9": 0}])


def background():
    return node("background", [stretch(), {"type": "Image", "color": "#BFEBFB", "gradient": 0.12, "raycastTarget": False}])


def screen_controller(name, ctype, extra=None):
    c = {"type": ctype, "coinsText": {"ref": "coins", "component": "Text"}, "gemsText": {"ref": "gems", "component": "Text"},
         "messagePopup": {"ref": "msgPopup"}, "sceneLoading": {"ref": "loading"}}
    c.update(extra or {})
    return node(name, [c], oid="screen")


def standalone():
    return node("StandaloneManagers", [{"type": "StandaloneManagers", "managers": {"template": MANAGERS}}])


# ---------- achievements ----------
def achievement_item():
    bar_back = node("bar", [rect((0, 0), pivot=(0, 0), pos=(36, 36), size=(560, 34)),
                            {"type": "Image", "color": "#E8DCC8", "cornerRadius": 17, "outlineWidth": 4,
                             "outlineColor": "#C9B79C"}], [
        node("fill", [stretch(4), {"type": "Image", "color": GOLD, "cornerRadius": 13, "gradient": 0.25,
                                   "fillMethod": 1, "fillAmount": 0}], oid="fill")])
    bonus = node("bonus", [rect((1, 1), pivot=(1, 1), pos=(-36, -22), size=(250, 76)), dict(panel(CREAM, BROWN, 40))], [
        icon("coin", "ui/icons/coin.svg", rect((0, 0.5), pos=(10, 0), size=(86, 86)), oid="coinIcon"),
        icon("gem", "ui/icons/gem.svg", rect((0, 0.5), pos=(10, 0), size=(86, 86)), oid="gemIcon"),
        text("amount", "0", 44, TEXT_DARK, align=5, oid="bonusText", rt=rect((0, 0), (1, 1), size=(-80, -10), pos=(26, 0))),
    ])
    claim_rt = rect((1, 0), pivot=(1, 0), pos=(-36, 22), size=(250, 96))
    on = button("claim", "Claim", claim_rt, [binding("row", "AchievementItem", "OnClaimClicked")], "primary",
                oid="onButton", size=44, key="ach_claim")
    off = node("locked", [dict(claim_rt), dict(panel(GREY, GREY_EDGE))], [
        text("label", "Claim", 44, "#FFFFFF", outline=GREY_EDGE, key="ach_claim")], oid="offButton")
    done = node("claimed", [dict(claim_rt), dict(panel(GREEN, GREEN_EDGE)), {"type": "PopIn", "from": 0.5, "overshoot": 1.15}], [
        icon("check", "ui/icons/check.svg", rect((0, 0.5), pos=(56, 0), size=(70, 70))),
        text("label", "Done", 40, "#FFFFFF", outline=GREEN_EDGE, key="ach_claimed",
             rt=rect((0, 0), (1, 1), size=(-100, -10), pos=(40, 0)))], oid="claimedButton")
    shimmer = node("shimmer", [stretch(6), {"type": "Image", "color": "#FFFFFF00", "cornerRadius": 20},
                               {"type": "colorLerp", "startColor": "#FFF3C400", "endColor": "#FFE9A060", "time": 1.4}],
                   oid="shimmer")
    row = node("AchievementItem", [
        rect((0.5, 0.5), size=(960, 230)), dict(panel(CREAM, BROWN, 28)),
        {"type": "AchievementItem", "displayNameText": {"ref": "name", "component": "Text"},
         "descriptionText": {"ref": "desc", "component": "Text"}, "bonusText": {"ref": "bonusText", "component": "Text"},
         "onButton": {"ref": "onButton"}, "offButton": {"ref": "offButton"}, "claimedButton": {"ref": "claimedButton"},
         "gemIcon": {"ref": "gemIcon"}, "coinIcon": {"ref": "coinIcon"}, "slider": {"ref": "fill", "component": "Image"},
         "gradientEffect": {"ref": "shimmer"}},
    ], [
        shimmer,
        text("title", "Achievement", 48, TEXT_DARK, align=3, oid="name",
             rt=rect((0, 1), pivot=(0, 1), pos=(36, -24), size=(600, 70))),
        text("description", "", 32, "#7A6453", align=3, oid="desc", bold=False,
             rt=rect((0, 1), pivot=(0, 1), pos=(36, -94), size=(600, 60))),
        bar_back, bonus, off, on, done,
    ], oid="row", tag="AchievementRow")
    write(ITEM, row)
    write(FILLER, node("AchievementFiller", [rect((0.5, 0.5), size=(960, 160))], tag="AchievementRow"))


def achievement_scene():
    content = node("content", [rect((0, 1), (1, 1), pivot=(0.5, 1), size=(0, 0)),
                               {"type": "GridLayout", "cellSize": [960, 230], "spacing": [0, 24],
                                "padding": {"left": 0, "right": 0, "top": 12, "bottom": 12}, "constraint": 1,
                                "constraintCount": 1, "childAlignment": 1, "fitContent": True}], oid="list")
    scroll = node("list", [rect((0, 0), (1, 1), pos=(0, -150), size=(-60, -460)),
                           {"type": "ScrollView", "content": {"ref": "list", "component": "RectTransform"},
                            "viewport": {"ref": "viewport", "component": "RectTransform"}, "horizontal": False,
                            "vertical": True, "movementType": 1}], [
        node("viewport", [stretch(), {"type": "Image", "color": "#FFFFFF00"}, {"type": "RectMask"}], [content],
             oid="viewport")])
    ui = canvas([
        background(),
        screen_helper(),
        node("safe", [stretch(), {"type": "SafeArea"}], [
            screen_bar(), back_button("screen", "AchievementScene"), title("Achievements", "ach_title"), scroll,
            flight_layer(),
        ]),
        message_popup(),
        loading_overlay(),
    ])
    ctrl = screen_controller("AchievementScene", "AchievementScene", {
        "itemTemplate": {"template": ITEM}, "nullTemplate": {"template": FILLER}, "listContainer": {"ref": "list"}})
    write("scenes/achievement.json", {"objects": [standalone(), ctrl, ui]})


# ---------- daily reward ----------
def day_cell(day, currency, count, pos):
    cid = f"day{day}"
    comps = [rect(pos=pos, size=(280, 330)),
             {"type": "DailyReward", "selected": {"ref": cid + "Sel"}, "boardOn": {"ref": cid + "On"},
              "boardOff": {"ref": cid + "Off"}, "coinIcon": {"ref": cid + "Coin"}, "gemIcon": {"ref": cid + "Gem"},
              "check": {"ref": cid + "Check"}, "dayText": {"ref": cid + "Day", "component": "Text"},
              "countText": {"ref": cid + "Count", "component": "Text"}, "currencyType": currency, "count": count,
              "theDay": day, "speed": 3.0, "magnitude": 1.0}]
    comps.extend(press([binding(cid, "DailyReward", "OnClicked")]))
    # A cell's boards say whether it waits or was collected; the button's own greying would hide that.
    comps[-2]["disabledGrey"] = 0.0
    children = [
        node("boardOn", [stretch(), dict(panel("#FFFFFF", CALENDAR_BLUE, 28))], oid=cid + "On"),
        node("boardOff", [stretch(), dict(panel("#DCE9EF", "#A8C3D0", 28))], oid=cid + "Off"),
        # The highlight of the cell that can be collected now: an orange face with a warm glow, under
        # the white texts.
        node("selected", [stretch(), {"type": "Image", "color": ORANGE, "cornerRadius": 28, "gradient": 0.15,
                                      "outlineWidth": 6, "outlineColor": ORANGE_EDGE, "shadowColor": "#FFD23FB0",
                                      "shadowOffset": [0, 0], "shadowSoftness": 36, "raycastTarget": False}],
             oid=cid + "Sel"),
        text("day", f"DAY {day + 1}", 44, CALENDAR_BLUE, oid=cid + "Day",
             rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -14), size=(260, 70))),
        icon("coin", "ui/icons/coin.svg", rect(pos=(0, 6), size=(140, 140)), oid=cid + "Coin"),
        icon("gem", "ui/icons/gem.svg", rect(pos=(0, 6), size=(140, 140)), oid=cid + "Gem"),
        text("count", f"x{count}", 48, CALENDAR_BLUE, oid=cid + "Count",
             rt=rect((0.5, 0), pivot=(0.5, 0), pos=(0, 14), size=(260, 70))),
        icon("check", "ui/icons/check.svg", rect(pos=(0, -4), size=(170, 170)), oid=cid + "Check",
             extra=[{"type": "PopIn", "from": 0.3, "overshoot": 1.25, "duration": 0.3}]),
    ]
    return node(f"Day{day + 1}", comps, children, oid=cid), cid


def daily_scene():
    cells = []
    faces = []
    xs = (-310, 0, 310)
    for day, (currency, count) in enumerate(CALENDAR):
        if day < 6:
            pos = (xs[day % 3], 420 - 390 * (day // 3))
        else:
            pos = (0, -400)
        cell, cid = day_cell(day, currency, count, pos)
        cells.append(cell)
        faces.append(cid)
    calendar = node("calendar", [rect(pos=(0, -110), size=(1000, 1280)), dict(panel(CREAM, BROWN, 36))], cells)
    ui = canvas([
        background(),
        screen_helper(),
        node("safe", [stretch(), {"type": "SafeArea"}], [
            screen_bar(), back_button("screen", "DailyRewardScene"), title("Daily Reward", "daily_title"),
            text("hint", "Come back every day for a bigger gift!", 36, TEXT_DARK, key="daily_hint", bold=False,
                 rt=rect((0.5, 1), pivot=(0.5, 1), pos=(0, -320), size=(900, 70))),
            calendar,
            flight_layer(),
        ]),
        message_popup(),
        loading_overlay(),
    ])
    write("scenes/dailyReward.json", {"objects": [standalone(), screen_controller("DailyRewardScene", "DailyRewardScene"), ui]})
    return faces


# ---------- free coins ----------
def free_coins_button():
    """The main menu's free-coins button: a video badge, the countdown or "Ready", and a loading line."""
    b = node("FreeCoinsButton", [rect(size=(400, 150)), dict(panel(GOLD, "#D49A10", 36)),
                                 *press([binding("freeCoins", "TimerReward", "OnClicked")]),
                                 {"type": "TimerReward", "timerText": {"ref": "freeCoinsText", "component": "Text"},
                                  "timer": {"ref": "freeCoinsTimer"}, "loading": {"ref": "freeCoinsLoading"}}], [
        icon("coin", "ui/icons/coin.svg", rect((0, 0.5), pos=(70, 8), size=(120, 120))),
        text("label", "Free Coins", 40, "#FFFFFF", outline="#B07E00", key="free_title",
             rt=rect((0, 1), (1, 1), pivot=(0.5, 1), pos=(60, -10), size=(-150, 64))),
        node("timer", [rect((0, 0), (1, 0), pivot=(0.5, 0), pos=(60, 8), size=(-150, 84))], [
            text("time", "Ready", 46, TEXT_DARK, oid="freeCoinsText", rt=stretch(4))], oid="freeCoinsTimer"),
        text("loading", "Loading video...", 28, TEXT_DARK, key="hud_loadingvideo", bold=False, oid="freeCoinsLoading",
             rt=rect((0.5, 0), pivot=(0.5, 1), pos=(0, -8), size=(400, 40))),
    ], oid="freeCoins")
    write(FREE_COINS, b)


def free_coins_entry():
    """The free-coins button as the main menu places it: low on the screen, above the bottom strip,
    refreshing the menu's coin counter."""
    return {"template": FREE_COINS, "id": "freeCoinsBtn", "overrides": {"FreeCoinsButton": {"components": {
        "RectTransform": {"anchoredPosition": [0, -690]},
        "TimerReward": {"sceneCoinText": {"ref": "coins", "component": "Text"}}}}}}


def managers_template():
    write(MANAGERS, node("Managers", [], ms.managers()))


def write_all():
    write("data/achievements.json", catalogue())
    managers_template()
    achievement_item()
    achievement_scene()
    daily_scene()
    free_coins_button()
