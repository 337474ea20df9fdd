#!/usr/bin/env python3
"""Writes resources/prefabs/sections/ResultSection.json: the day-result section of the game scene.

The screen has every money line twice (a left-to-right and a right-to-left set), the family's rows, the
first day's guide, the sleep and double-salary buttons and the coin bar with its reward flight. The sea-border
chapter has a panel of its own (its story text, its parameters' bars, the allocation store with its page and
item templates, written beside it under prefabs/economy/, and the war panel). Run it again after changing the
layout here; the output is committed.
"""
import json
import os

from ui_nodes import rect, node, obj

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/prefabs/sections/ResultSection.json", "resources/prefabs/economy/RsAlloc*.json"]

OUT = os.path.join(os.path.dirname(__file__), "..", "resources", "prefabs", "sections", "ResultSection.json")

INK = [0.16, 0.13, 0.1, 1]
PAPER = [0.93, 0.9, 0.82, 1]
DARK = [0.2, 0.24, 0.22, 1]
WHITE = [1, 1, 1, 1]


def text(value="", size=20, align="Left", valign="Middle", color=INK):
    return {"$type": "UIText", "text": value, "fontSize": size, "horizontalAlignment": align,
            "verticalAlignment": valign, "wordWrap": True, "color": color, "raycastTarget": False}


def label(name, key, amin, amax, size=20, align="Left", scope=None, valign="Middle", color=INK):
    tv = {"$type": "TextView", "_key": key}
    if scope:
        tv["_mainStoryName"] = scope
    return {"Name": name, "Components": [rect(amin, amax), text("", size, align, valign, color), tv]}


ROOT = "ResultCanvas/ResultPanel"
SETS = {"LTR": "Viewport/Content/LTR", "RTL": "Viewport/Content/RTL"}

# Row name, caption key, kind: plain value row, optional section, or a switch.
ROWS = [
    ("Savings", "result_section/savings", "value"),
    ("Salary", "result_section/salary", "value"),
    ("Penalty", "result_section/penalty", "value"),
    ("RewardMoney", "result_section/reward_money", "section"),
    ("Bribes", "result_section/bribes", "section"),
    ("Gift", "result_section/gift", "section"),
    ("ShooterBonus", "result_section/shooter_bonus", "section"),
    ("Rent", "result_section/rent", "value"),
    ("ExtraRemoved0", None, "extra"),
    ("ExtraRemoved1", None, "extra"),
    ("ExtraRemoved2", None, "extra"),
    ("ExtraAdded0", None, "extra"),
    ("ExtraAdded1", None, "extra"),
    ("ExtraAdded2", None, "extra"),
    ("PayHeading", "result_section/pay_heading", "heading"),
    ("Food", "result_section/food", "toggle"),
    ("Heat", "result_section/heat", "toggle"),
    ("Medicine", "result_section/medicine", "toggle"),
    ("NewApartment", "result_section/new_apartment", "toggle"),
    ("BackToFirstApartment", "result_section/back_to_first_apartment", "toggle"),
    ("TQYourself", "end_of_day/day10/migrate_yourself", "toggle"),
    ("TQWife", "end_of_day/day10/migrate_your_wife", "toggle"),
    ("Sum", "result_section/sum", "value"),
]


def row(name, key, kind, rtl):
    caption_side = ((0.4, 0), (0.98, 1)) if rtl else ((0.02, 0), (0.6, 1))
    value_side = ((0.02, 0), (0.4, 1)) if rtl else ((0.6, 0), (0.98, 1))
    align_caption, align_value = ("Right", "Left") if rtl else ("Left", "Right")
    comps = [rect((0, 1), (1, 1), size=(560, 26), pivot=(0.5, 1))]
    children = []
    if kind == "heading":
        # Tells the player that the ticked costs below are the ones paid tonight.
        side = ((0.02, 0), (0.98, 1))
        return node(name, comps, [label("Caption", key, *side, size=17, align=align_caption, color=DARK)])
    if kind == "toggle":
        comps += [{"$type": "Image", "color": [1, 1, 1, 0.35]},
                  {"$type": "Toggle", "graphic": obj(f"{ROOT}/{SETS['RTL' if rtl else 'LTR']}/{name}/Check", "Image")}]
        # A square box (26 x 26) at the row's far end, ticked when the cost is paid.
        x = 0.98 if not rtl else 0.02
        anchor = (x, 0.5)
        offset = (-13, 0) if not rtl else (13, 0)
        children.append(node("Box", [rect(anchor, anchor, offset, (24, 24)),
                                     {"$type": "Image", "sprite": "sprites/ui#checkbox_off", "raycastTarget": False}]))
        children.append(node("Check", [rect(anchor, anchor, offset, (24, 24)),
                                       {"$type": "Image", "sprite": "sprites/ui#checkbox_on", "raycastTarget": False}]))
        value_side = ((0.08, 0), (0.4, 1)) if rtl else ((0.6, 0), (0.92, 1))
    if key and name == "Medicine":
        children.append(node("Title", [rect(*caption_side), text("", 18, align_caption)]))
    elif key:
        children.append(label("Caption", key, *caption_side, size=20, align=align_caption,
                              ))
    else:
        children.append(node("Label", [rect(*caption_side), text("", 20, align_caption)]))
    children.append(node("Value", [rect(*value_side), text("", 20, align_value)]))
    hidden = kind in ("section", "extra") or name in ("Medicine", "NewApartment", "BackToFirstApartment",
                                                       "TQYourself", "TQWife")
    return node(name, comps, children, active=not hidden)


def text_set(direction):
    rtl = direction == "RTL"
    base = f"{ROOT}/{SETS[direction]}"
    rows = [row(n, k, kind, rtl) for n, k, kind in ROWS]
    s = {
        "TextSet": obj(base),
        "RowParent": obj(base, "RectTransform"),
        "SumText": obj(f"{base}/Sum/Value", "UIText"),
        "RewardMoneySection": obj(f"{base}/RewardMoney"),
        "BribesSection": obj(f"{base}/Bribes"),
        "GiftSection": obj(f"{base}/Gift"),
        "ShooterBonusSection": obj(f"{base}/ShooterBonus"),
        "MedicineSection": obj(f"{base}/Medicine"),
        "NewApartmentSuggestionSection": obj(f"{base}/NewApartment"),
        "BackToFirstApartmentSuggestionSection": obj(f"{base}/BackToFirstApartment"),
        "TQFinalChooseYourselfSection": obj(f"{base}/TQYourself"),
        "TQFinalChooseYourWifeSection": obj(f"{base}/TQWife"),
        "ExtraRemovedMoneySections": [obj(f"{base}/ExtraRemoved{i}") for i in range(3)],
        "ExtraAddedMoneySections": [obj(f"{base}/ExtraAdded{i}") for i in range(3)],
        "FoodToggle": obj(f"{base}/Food", "Toggle"),
        "HeatToggle": obj(f"{base}/Heat", "Toggle"),
        "MedicineToggle": obj(f"{base}/Medicine", "Toggle"),
        "NewApartmentToggle": obj(f"{base}/NewApartment", "Toggle"),
        "BackToFirstApartmentToggle": obj(f"{base}/BackToFirstApartment", "Toggle"),
        "TQFinalChooseYourselfToggle": obj(f"{base}/TQYourself", "Toggle"),
        "TQFinalChooseYourWifeToggle": obj(f"{base}/TQWife", "Toggle"),
        "MedicineTitleText": obj(f"{base}/Medicine/Title", "UIText"),
        "ExtraRemovedMoneyValueTexts": [obj(f"{base}/ExtraRemoved{i}/Value", "UIText") for i in range(3)],
        "ExtraRemovedMoneyLabelTexts": [obj(f"{base}/ExtraRemoved{i}/Label", "UIText") for i in range(3)],
        "ExtraAddedMoneyValueTexts": [obj(f"{base}/ExtraAdded{i}/Value", "UIText") for i in range(3)],
        "ExtraAddedMoneyLabelTexts": [obj(f"{base}/ExtraAdded{i}/Label", "UIText") for i in range(3)],
        "GuideBorder": obj(f"{ROOT}/Guide{direction}"),
        "GuideImages": [obj(f"{ROOT}/Guide{direction}/Arrow{i}", "Image") for i in range(2)],
        "GuideText": obj(f"{ROOT}/Guide{direction}/Text", "UIText"),
    }
    values = {"SavingsText": "Savings", "RewardMoneyText": "RewardMoney", "BribesText": "Bribes",
              "GiftText": "Gift", "ShooterBonusText": "ShooterBonus", "SalaryText": "Salary",
              "PenaltyText": "Penalty", "RentText": "Rent", "FoodText": "Food", "HeatText": "Heat",
              "MedicineText": "Medicine", "NewApartmentPriceText": "NewApartment",
              "ApartmentRefundText": "BackToFirstApartment", "TQChooseYourselfPriceText": "TQYourself",
              "TQChooseYourWifePriceText": "TQWife"}
    for field, r in values.items():
        s[field] = obj(f"{base}/{r}/Value", "UIText")
    set_node = node(direction, [rect((0, 0), (1, 1)), {"$type": "VerticalLayoutGroup"}], rows, active=not rtl)
    return s, set_node


def guide(direction):
    # Between the summary and the family's rows, clear of the money lines and their switches.
    amin, amax = ((0.52, 0.5), (0.98, 0.58))
    return node(f"Guide{direction}", [rect(amin, amax), {"$type": "Image", "color": [0.98, 0.85, 0.3, 0.9]},
                                      {"$type": "Button", "onClick": [{"$obj": f"{ROOT}#GameResultView",
                                                                       "Method": "FinishTutorial"}]}],
                [node("Text", [rect((0.1, 0), (0.9, 1)), text("", 18, "Center")]),
                 node("Arrow0", [rect((0, 0.3), (0.08, 0.7)), {"$type": "Image", "color": [0.8, 0.2, 0.1, 1],
                                                                 "raycastTarget": False}]),
                 node("Arrow1", [rect((0.92, 0.3), (1, 0.7)), {"$type": "Image", "color": [0.8, 0.2, 0.1, 1],
                                                                 "raycastTarget": False}])],
                active=False)


# Top to bottom; the daughter, whom only one story has, last so that a family without her leaves no gap.
MEMBERS = ["Wife", "Son", "Mother", "Daughter"]


NEEDS = [("Hunger", "result_section/family_hunger"), ("Coldness", "result_section/family_cold"),
         ("Sickness", "result_section/family_health")]
HEADING_HEIGHT = 0.16
ROW_HEIGHT = (1 - HEADING_HEIGHT) / len(MEMBERS)


def need_x(j):
    return 0.3 + j * 0.233


def family_heading():
    """The column headings over the members' rows: who, then one column per need."""
    top = (0, 1 - HEADING_HEIGHT)
    cells = [label("Family", "result_section/family", (0.02, top[1]), (0.3, 1), size=17, color=DARK)]
    for j, (need, key) in enumerate(NEEDS):
        cells.append(label(need, key, (need_x(j), top[1]), (need_x(j) + 0.22, 1), size=17, color=DARK))
    return node("Heading", [rect((0, 0), (1, 1))], cells)


def member_row(i, member):
    top = 1 - HEADING_HEIGHT - i * ROW_HEIGHT
    base = f"{ROOT}/Family/{member}"
    markers = []
    for j, (need, _) in enumerate(NEEDS):
        x0 = need_x(j)
        markers.append(node(need, [rect((x0, 0.1), (x0 + 0.22, 0.9))],
                            [node("Image", [rect((0, 0.2), (0.18, 0.8)), {"$type": "Image", "color": [1, 1, 1, 1],
                                                                           "raycastTarget": False}]),
                             node("Text", [rect((0.2, 0), (1, 1)), text("", 15)])]))
    children = [label("Name", f"result_section/family_member/{member}", (0.02, 0), (0.3, 1), size=18),
                label("Dead", "result_section/dead", (0.3, 0), (1, 1), size=18),
                label("Abroad", "result_section/abroad", (0.3, 0), (1, 1), size=18)] + markers
    view = {"FamilyMemberType": member, "DeadStatusObj": obj(f"{base}/Dead"),
            "AbroadStatusObj": obj(f"{base}/Abroad"),
            "HungerStatusObj": obj(f"{base}/Hunger"), "ColdnessStatusObj": obj(f"{base}/Coldness"),
            "SicknessStatusObj": obj(f"{base}/Sickness"),
            "HungerStatusTextRTL": obj(f"{base}/Hunger/Text", "UIText"),
            "ColdnessStatusTextRTL": obj(f"{base}/Coldness/Text", "UIText"),
            "SicknessStatusTextRTL": obj(f"{base}/Sickness/Text", "UIText"),
            "HungerImage": obj(f"{base}/Hunger/Image", "Image"),
            "ColdnessImage": obj(f"{base}/Coldness/Image", "Image"),
            "SicknessImage": obj(f"{base}/Sickness/Image", "Image")}
    view["RowObj"] = obj(base)
    return node(member, [rect((0, top - ROW_HEIGHT), (1, top))], children), view



KROOT = "ResultCanvas/KelvoraPanel"
ECONOMY = os.path.join(os.path.dirname(__file__), "..", "resources", "prefabs", "economy")
GOLD = [0.62, 0.48, 0.16, 1]
RED = [0.6, 0.16, 0.12, 1]

# The parameters the chapter's result shows: name, caption key, warning marker.
KELVORA_BARS = [
    ("Money", "desk/params/money", False), ("People", "desk/params/people", True),
    ("Military", "desk/params/military", True), ("Arabia", "desk/params/arabia_bloc", False),
    ("East", "desk/params/east_bloc", False), ("West", "desk/params/west_bloc", False),
    ("Food", "result_section/kelvora/food", True), ("Power", "result_section/kelvora/power", True),
    ("Fuel", "result_section/kelvora/fuel", True), ("Health", "result_section/kelvora/health", True),
    ("Defence", "result_section/kelvora/defence", True), ("Offence", "result_section/kelvora/offence", True),
]
WAR_BARS = [("HomeDefence", "result_section/kelvora/defence"), ("HomeOffence", "result_section/kelvora/offence"),
            ("EnemyDefence", "result_section/kelvora/enemy_defence"),
            ("EnemyOffence", "result_section/kelvora/enemy_offence")]


def bar_row(name, key, y, warning, height=0.075):
    """One parameter: caption, a bar filled by value / maximum, the number, a warning dot."""
    children = [label("Caption", key, (0, 0), (0.38, 1), size=18, color=WHITE),
                node("Back", [rect((0.4, 0.3), (0.82, 0.7)), {"$type": "Image", "sprite": "sprites/ui#bar_back",
                                                              "raycastTarget": False}],
                     [node("Bar", [rect((0, 0), (1, 1), pivot=(0, 0.5)),
                                   {"$type": "Image", "sprite": "sprites/ui#white", "raycastTarget": False}])]),
                node("Value", [rect((0.84, 0), (1, 1)), text("", 18, "Right", color=WHITE)])]
    if warning:
        children.append(node("Warning", [rect((0.82, 0.35), (0.84, 0.65)),
                                         {"$type": "Image", "sprite": "sprites/ui#dot_red", "raycastTarget": False}],
                             active=False))
    return node(name, [rect((0, y - height), (1, y))], children)


def button(name, key, amin, amax, target, method, color=DARK, active=False, size=22):
    return node(name, [rect(amin, amax), {"$type": "Image", "sprite": "sprites/ui#rounded", "color": color},
                       {"$type": "Button", "onClick": [{"$obj": target, "Method": method}]}],
                [label("Label", key, (0, 0), (1, 1), size=size, align="Center", color=WHITE)], active=active)


def war_panel():
    w = f"{KROOT}/War"
    bars = [bar_row(n, k, 0.95 - 0.24 * i, False, 0.2) for i, (n, k) in enumerate(WAR_BARS)]
    view = {"$type": "EndDayWarView",
            "_rootPanelObj": obj(f"{w}/Panel"), "_warParamPanelObj": obj(f"{w}/Panel/Bars"),
            "_startWarBtn": obj(f"{w}/Panel/StartWar"), "_continiueBtn": obj(f"{w}/Panel/Continue"),
            "_winBtnObj": obj(f"{w}/Panel/TestWin"), "_looseBtnObj": obj(f"{w}/Panel/TestLose"),
            "_topDescriptionTM": obj(f"{w}/Panel/Intro", "UIText"),
            "_looseWinDescriptionTM": obj(f"{w}/Panel/Outcome", "UIText"),
            "_enemyCountryNameTM": obj(f"{w}/Panel/Enemy", "UIText"),
            "_mainStoryDataEditorUse": "StraitofKelvora",
            "_arabWarTopDescriptionKey": "War/Arab/Intro", "_arabWarWinKey": "War/Arab/Won",
            "_arabWarLooseKey": "War/Arab/Lost", "_usaWarTopDescriptionKey": "War/West/Intro",
            "_usaWarWinKey": "War/West/Won", "_usaWarLooseKey": "War/West/Lost",
            "_quickBattleTopDescriptionKey": "War/Quick/Intro", "_quickBattlePeaceKey": "War/Quick/Peace",
            "_quickBattleLooseKey": "War/Quick/Lost",
            "_storyEndedEvent": {"$ref": "data/story/events/StoryEnded"},
            "_gameResultController": obj("", "GameResultController"),
            "_kelvoraResultViewObj": obj(KROOT),
            "_uiExplosionShake": obj(KROOT, "UIExplosionShake"),
            "_typeMachineWriterSound": obj("TypewriterSound", "SoundObject"),
            "_bombSound": obj("BombSound", "SoundObject"),
            "_delayBetweenLettersInSec": 0.03}
    panel = node("Panel", [rect((0.1, 0.08), (0.9, 0.92)), {"$type": "Image", "color": [0.14, 0.12, 0.1, 0.97]}],
                 [node("Enemy", [rect((0.05, 0.86), (0.95, 0.96)), text("", 30, "Center", color=WHITE)]),
                  node("Intro", [rect((0.05, 0.56), (0.95, 0.85)), text("", 20, "Left", "Top", color=WHITE)]),
                  node("Bars", [rect((0.2, 0.22), (0.8, 0.55))], bars, active=False),
                  node("Outcome", [rect((0.05, 0.12), (0.95, 0.3)), text("", 20, "Left", "Top", color=WHITE)]),
                  button("StartWar", "result_section/kelvora/start_war", (0.38, 0.02), (0.62, 0.11), f"{w}#EndDayWarView",
                         "StartWarBtnClicked", RED),
                  button("Continue", "result_section/kelvora/continue", (0.38, 0.02), (0.62, 0.11), f"{w}#EndDayWarView",
                         "ContiniueBtnClicked"),
                  button("TestWin", "result_section/kelvora/test_win", (0.02, 0.02), (0.14, 0.09), f"{w}#EndDayWarView",
                         "ContiniueBtnClicked", size=16),
                  button("TestLose", "result_section/kelvora/test_lose", (0.86, 0.02), (0.98, 0.09), f"{w}#EndDayWarView",
                         "ShowQuickBattleLoosEnding", size=16)], active=False)
    return node("War", [rect((0, 0), (1, 1)), view], [panel])


def store_templates():
    item = {"$prefab": "RsAllocItem", "Root": node("RsAllocItem", [
        rect((0, 1), (0, 1), size=(190, 130)), {"$type": "Image", "sprite": "sprites/ui#panel", "color": PAPER},
        {"$type": "Button", "onClick": [{"$obj": "#ResourceAlocItemView", "Method": "Clicked"}]},
        {"$type": "ResourceAlocItemView", "_image": obj("Icon", "Image"), "_subCatImage": obj("SubCat", "Image"),
         "_nameTM": obj("Name", "UIText"), "_priceTM": obj("Price/Value", "UIText"),
         "_effectValueTM": obj("Effect", "UIText"), "chosenObj": obj("Chosen"),
         "ParamIcons": [{"Parameter": p, "Icon": f"sprites/ui#{i}"} for p, i in [
             ("IranPeopleFood", "icon_food"), ("IranPeoplePower", "icon_heat"), ("IranPeopleFuel", "icon_heat"),
             ("IranPeopleHealth", "icon_medicine"), ("IranMilitaryDeffence", "icon_lock"),
             ("IranMilitaryOffence", "icon_arrest")]]}], [
        node("Icon", [rect((0.05, 0.35), (0.4, 0.95)), {"$type": "Image", "raycastTarget": False}]),
        node("SubCat", [rect((0.45, 0.7), (0.6, 0.95)), {"$type": "Image", "raycastTarget": False}]),
        node("Effect", [rect((0.62, 0.65), (0.98, 0.98)), text("", 20, "Left")]),
        node("Name", [rect((0.45, 0.35), (0.98, 0.65)), text("", 16, "Left")]),
        node("Price", [rect((0.05, 0.04), (0.95, 0.3))],
             [node("Coin", [rect((0, 0.1), (0.18, 0.9)), {"$type": "Image", "sprite": "sprites/ui#icon_coin",
                                                          "raycastTarget": False}]),
              node("Value", [rect((0.22, 0), (1, 1)), text("", 20, "Left")])]),
        node("Chosen", [rect((0.8, 0.04), (0.97, 0.3)), {"$type": "Image", "sprite": "sprites/ui#icon_check",
                                                          "raycastTarget": False}], active=False)])}
    page = {"$prefab": "RsAllocPage", "Root": node("RsAllocPage", [
        rect((0, 0), (1, 1)), {"$type": "Image", "sprite": "sprites/ui#panel", "color": [0.86, 0.83, 0.74, 1]},
        {"$type": "ResourceAlocCategoryPanel", "_resourceAlocDatabase": {"$ref": "data/economy/ResourceAlocStoreDatabase"},
         "_itemTemplate": {"$ref": "prefabs/economy/RsAllocItem"}, "_gridRT": obj("Grid", "RectTransform"),
         "_contentRT": obj("Grid", "RectTransform"), "_cellHeight": 130, "_spacingY": 10,
         "_descTextView": obj("Description", "TextView")}], [
        node("Description", [rect((0.04, 0.84), (0.96, 0.98)), text("", 18, "Left", "Top"),
                             {"$type": "TextView", "_mainStoryName": "StraitofKelvora",
                              "_key": "GameResult/RsAlloc/PeoplePage"}]),
        node("Grid", [rect((0.02, 0.02), (0.98, 0.82), pivot=(0.5, 1)),
                      # Two columns: a page takes half the store's width, and a third column would lie under
                      # the next page, out of the player's reach.
                      {"$type": "GridLayoutGroup", "cellSize": [172, 130], "spacing": [8, 10],
                       "constraint": "FixedColumnCount", "constraintCount": 2}])])}
    for name, doc in (("RsAllocItem", item), ("RsAllocPage", page)):
        with open(os.path.join(ECONOMY, name + ".json"), "w") as f:
            json.dump(doc, f, indent=2, ensure_ascii=False)
            f.write("\n")


ALWAYS = "data/booth/required/AlwaysTrue"
KELVORA_STRIKE = "data/economy/conditions/StrikeOnTheCoast"
# (day index, condition, mode, text key) in priority order within a day.
KELVORA_DAY_TEXTS = [
    (0, ALWAYS, "ShowRsAllocGuide", ""),
    (1, ALWAYS, "GuidePlayerAboutParamsAndShowArabAndUSAValues", ""),
    (2, ALWAYS, "CheckWarningsParamsAndTellBreifParamsPrinciples", ""),
    (3, ALWAYS, "UseKey", "GameResult/Day4/ArabFleetGathers"),
    (4, ALWAYS, "CheckWarningsParamsAndTellBreifParamsPrinciples", ""),
    (5, KELVORA_STRIKE, "UseKey", "GameResult/Day6/StrikeOnTheCoast"),
    (5, ALWAYS, "CheckWarningsParamsAndTellBreifParamsPrinciples", ""),
    (6, ALWAYS, "CheckWarningsParamsAndTellBreifParamsPrinciples", ""),
    (7, ALWAYS, "UseKey", "GameResult/Day8/WesternFleetArrives"),
]


def kelvora_panel():
    bars = [bar_row(n, k, 0.98 - 0.081 * i, warn) for i, (n, k, warn) in enumerate(KELVORA_BARS)]
    view = {"$type": "KelvoraGameResultView",
            # Each day's first candidate whose condition holds is shown; every day ends on one that always
            # holds, so the store button (the way on) always comes.
            "_endDayResultDatas": [
                {"Day": d, "Condition": {"$ref": cond}, "Mode": m, "MainStoryName": "StraitofKelvora",
                 "DescriptionKey": key, "ShowDescCharByChar": True}
                for d, cond, m, key in KELVORA_DAY_TEXTS],
            "_rsAllocBtnObj": obj(f"{KROOT}/StoreButton"), "_continueBtnObj": obj(f"{KROOT}/ContinueButton"),
            "_rsAllocObj": obj(f"{KROOT}/Store"), "_warObj": obj(f"{KROOT}/War"),
            "_endDayWarView": obj(f"{KROOT}/War", "EndDayWarView"),
            "_showContinueBtnDebugToolObj": obj(f"{KROOT}/DebugStoreButton"),
            "_descriptionImage": obj(f"{KROOT}/TopImage", "Image"),
            "_descriptionTM": obj(f"{KROOT}/Description", "UIText"),
            "_dayNumberTextRTL": obj(f"{KROOT}/Day", "UIText"),
            "_moneyValueTM": obj(f"{KROOT}/Money/Value", "UIText"),
            "_gameResultController": obj("", "GameResultController"),
            "_dayNumber": {"$ref": "data/core/DayNumber"},
            "_storyEndedEvent": {"$ref": "data/story/events/StoryEnded"},
            # The sixth day's strike comes while the Arabian bloc still stands and nobody rules the strait.
            "_INBCondition": {"$ref": KELVORA_STRIKE},
            "_delayBetweenLettersInSec": 0.02,
            "_typeMachineWriterSound": obj("TypewriterSound", "SoundObject")}
    store = {"$type": "ResourceAllocationStore", "_rootPanel": obj(f"{KROOT}/Store/Panel"),
             "_panelsParentRT": obj(f"{KROOT}/Store/Panel/Pages", "RectTransform"),
             "_pageTemplate": {"$ref": "prefabs/economy/RsAllocPage"},
             "rSMainCatUIDatas": [{"MainCat": "IranPeople", "DescriptionKey": "GameResult/RsAlloc/PeoplePage"},
                                  {"MainCat": "IranMilitary", "DescriptionKey": "GameResult/RsAlloc/MilitaryPage"}],
             "_kelvoraGameResultView": obj(KROOT, "KelvoraGameResultView"),
             "_uiExplosionShake": obj(KROOT, "UIExplosionShake"),
             "_bombSound": obj("BombSound", "SoundObject")}
    return node("KelvoraPanel", [rect((0, 0), (1, 1)), view,
                                 {"$type": "UIExplosionShake", "uiCameraRoot": obj(KROOT, "RectTransform")}], [
        node("Day", [rect((0.02, 0.9), (0.4, 0.98)), text("", 30, color=WHITE)]),
        node("Money", [rect((0.42, 0.9), (0.62, 0.98))],
             [node("Icon", [rect((0, 0.1), (0.2, 0.9)), {"$type": "Image", "sprite": "sprites/ui#icon_coin",
                                                        "raycastTarget": False}]),
              node("Value", [rect((0.24, 0), (1, 1)), text("", 28, color=WHITE)])]),
        node("TopImage", [rect((0.3, 1), (0.3, 1), (0, -200), (320, 180)), {"$type": "Image", "raycastTarget": False}],
             active=False),
        node("Description", [rect((0.3, 1), (0.3, 1), (0, -309), (700, 400), pivot=(0.5, 1)),
                             text("", 20, "Left", "Top", color=WHITE)]),
        node("Params", [rect((0.62, 0.12), (0.98, 0.88)), {"$type": "Image", "color": [0, 0, 0, 0.35],
                                                            "raycastTarget": False}], bars),
        button("StoreButton", "result_section/kelvora/store", (0.12, 0.02), (0.32, 0.1), f"{KROOT}/Store#ResourceAllocationStore",
               "ResourceAlocBtnClicked", GOLD),
        button("ContinueButton", "result_section/kelvora/continue", (0.36, 0.02), (0.56, 0.1), f"{KROOT}#KelvoraGameResultView",
               "NextLevelClicked"),
        # Test builds only; in the top band between the money and the coin bar, clear of both.
        button("DebugStoreButton", "result_section/kelvora/test_store", (0.66, 0.9), (0.78, 0.98),
               f"{KROOT}#KelvoraGameResultView", "ShowContinueBtnDebugToolObjClicked", size=14),
        node("Store", [rect((0, 0), (1, 1)), store],
             [node("Panel", [rect((0.02, 0.12), (0.6, 0.88)), {"$type": "Image", "color": [0.2, 0.18, 0.15, 0.95]}],
                   [node("Pages", [rect((0.01, 0.01), (0.99, 0.99)),
                                   {"$type": "HorizontalLayoutGroup", "spacing": 8, "childControlWidth": True,
                                    "childControlHeight": True, "childForceExpandWidth": True,
                                    "childForceExpandHeight": True}])], active=False)]),
        war_panel(),
    ], active=False)


# The virus chapter's early endings read its verdict tasks through these conditions.
VIRUS_ENDING_CONDITIONS = {
    "_isFirstScientistApprovedCond": "FirstScientistApproved",
    "_isSecondScientistApprovedCond": "SecondScientistApproved",
    "_isRejectedOrisFarosCond": "OrisFarosRejected",
    "_isBothWantedlist2PersonsApprovedCond": "BothWantedApproved",
    "_isBothWhitelist2PersonsRejectedCond": "BothClearedRejected",
}


def day_end_event(day, method, condition="data/story/conditions/AlwaysTrue"):
    return {"Day": day, "Condition": {"$ref": condition},
            "Event": [{"$obj": "#EndOfDayEvents", "Method": method}]}


# A story's day-end events by 0-based day: the virus chapter pays the lab's translations on days 2 to 5 and an
# anonymous envelope on days 7 and 9, and the helpers' payment on day 8 when their man got the secret papers; it
# charges the daughter's ransom on day 3, the son's passage on day 6 and the mother's and daughter's on day 8,
# and the wife comes home with the fever on day 7.
END_OF_DAY_EVENTS = {
    "TessuqeVirus": [day_end_event(d, "AddSecondTranslationMoney") for d in range(2, 6)] +
                    [day_end_event(3, "AddLooterMoneyToCostOfLiving"),
                     day_end_event(6, "AddSonMigration"), day_end_event(7, "AddAnonymousRewardAtDay9"),
                     day_end_event(7, "MakeWifeSick"),
                     day_end_event(8, "AddAbnonMoneyWhoRecievedTheSecretDocs",
                                   "data/story/conditions/TessuqeVirus/SecretDocsDelivered"),
                     day_end_event(8, "AddMotherAndDaughterMigration"),
                     day_end_event(9, "AddAnonymousRewardAtDay10")],
}

# The amounts of those events where they differ from the component's own, set against the chapter's pay (six to
# eight right verdicts a day): a family that buys food, heat and medicine every night can pay the ransom and
# both passages and still buy one seat on the last boat, but not after taking the better flat the day before
# a payment, nor after a last day of careless stamps.
END_OF_DAY_AMOUNTS = {"_looterCostToMakeDaughterFree": 90, "_anonymousRewardAtDay9OrDay10": 80}


def main():
    store_templates()
    ltr, ltr_node = text_set("LTR")
    rtl, rtl_node = text_set("RTL")
    members = [member_row(i, m) for i, m in enumerate(MEMBERS)]
    view = {"$type": "GameResultView",
            "_normalMemberStatuslColor": [0.2, 0.65, 0.3, 1],
            "_sickMemberStatuslColor": [0.95, 0.7, 0.1, 1],
            "_verySickMemberStatuslColor": [0.85, 0.15, 0.1, 1],
            "_memberStatusViews": [v for _, v in members],
            "_mainSectionContent": obj(f"{ROOT}/Viewport/Content", "RectTransform"),
            "_mainSectionLayoutGroup": obj(f"{ROOT}/Viewport/Content", "VerticalLayoutGroup"),
            "_viewport": obj(f"{ROOT}/Viewport", "RectTransform"),
            "_ltr": ltr, "_rtl": rtl,
            "_dayText": obj(f"{ROOT}/Day", "UIText"),
            "SummaryContentTextRTL": obj(f"{ROOT}/Summary", "UIText"),
            "_apartmentClassText": obj(f"{ROOT}/ApartmentClass/Value", "UIText"),
            "_delayBetweenLettersInSec": 0.06,
            "_typeMachineWriterSound": obj("TypewriterSound", "SoundObject")}
    panel = node("ResultPanel", [rect((0, 0), (1, 1)), view], [
        node("Day", [rect((0.02, 0.9), (0.5, 0.98)), text("", 30)]),
        node("ApartmentClass", [rect((0.52, 0.9), (0.78, 0.98))],
             [label("Caption", "result_section/apartment_class", (0, 0), (0.7, 1), size=20),
              node("Value", [rect((0.7, 0), (1, 1)), text("", 22, "Center")])]),
        node("Viewport", [rect((0.02, 0.12), (0.5, 0.88)), {"$type": "Image", "color": PAPER, "raycastTarget": False}],
             [node("Content", [rect((0, 0), (1, 1), pivot=(0.5, 1)), {"$type": "VerticalLayoutGroup"}],
                   [ltr_node, rtl_node])]),
        node("Summary", [rect((0.52, 0.6), (0.98, 0.88)), text("", 18, "Left", "Top")]),
        node("Family", [rect((0.52, 0.12), (0.98, 0.48)), {"$type": "Image", "color": PAPER, "raycastTarget": False}],
             [family_heading()] + [n for n, _ in members]),
        guide("LTR"), guide("RTL"),
        node("SleepButton", [rect((0.5, 0), (0.5, 0), (0, 45), (220, 60)), {"$type": "Image", "color": DARK},
                             {"$type": "Button", "onClick": [{"$obj": "#GameResultController",
                                                              "Method": "OnSleepButtonClicked"}]}],
             [label("Label", "result_section/sleep", (0, 0), (1, 1), size=26, align="Center", color=WHITE)]),
        node("DoubleSalaryLTR", [rect((0.5, 0), (0.5, 0), (-260, 45), (240, 60)), {"$type": "Image", "color": DARK},
                                 {"$type": "Button", "onClick": [{"$obj": "#GameResultController",
                                                                  "Method": "DoubleSalaryWithAdBtnClicked"}]}],
             [label("Label", "result_section/double_salary", (0, 0), (1, 1), size=20, align="Center", color=WHITE)], active=False),
        node("DoubleSalaryRTL", [rect((0.5, 0), (0.5, 0), (260, 45), (240, 60)), {"$type": "Image", "color": DARK},
                                 {"$type": "Button", "onClick": [{"$obj": "#GameResultController",
                                                                  "Method": "DoubleSalaryWithAdBtnClicked"}]}],
             [label("Label", "result_section/double_salary", (0, 0), (1, 1), size=20, align="Center", color=WHITE)], active=False),
    ])
    coins = [node(f"Coin{i}", [rect((0.5, 0), (0.5, 0), (-60 + 30 * i, 110), (26, 26)),
                               {"$type": "Image", "color": [0.95, 0.78, 0.2, 1], "raycastTarget": False}],
                  active=False) for i in range(5)]
    coin_bar = node("CoinBar", [rect((0.8, 0.9), (0.98, 0.98)),
                                {"$type": "CoinAnimation",
                                 "_coinTRList": [obj(f"ResultCanvas/CoinBar/Coin{i}", "Transform") for i in range(5)],
                                 "point1": obj("ResultCanvas/CoinBar", "Transform"),
                                 "point2": obj("ResultCanvas/CoinBar/Icon", "Transform")}],
                    [node("Icon", [rect((0, 0.1), (0.25, 0.9)), {"$type": "Image", "sprite": "sprites/ui#icon_coin",
                                                                   "raycastTarget": False}]),
                     label("Caption", "result_section/coins", (0.28, 0), (0.62, 1), size=20, color=WHITE),
                     node("Value", [rect((0.64, 0), (1, 1)), text("", 26, color=WHITE),
                                    {"$type": "CoinValueText", "_coinText": obj("ResultCanvas/CoinBar/Value", "UIText")},
                                    {"$type": "IntEventListener", "_gameEvent": {"$ref": "data/economy/CoinValueChanged"},
                                     "_response": [{"$obj": "ResultCanvas/CoinBar/Value#CoinValueText",
                                                    "Method": "UpdateText"}]}])] + coins)
    # A testers' button (test mode only): the next day at once, through the next-day channel.
    test_sleep = node("TestSleep", [rect((0, 1), (0, 1)), {"$type": "TestModeOnly"}], [
        node("Button", [rect((0, 1), (0, 1), (80, -140), (130, 40)), {"$type": "Image", "color": [0.2, 0.25, 0.3, 0.9]},
                        {"$type": "Button", "onClick": [{"$obj": "ResultCanvas/TestSleep/Button#TempSleepBtn",
                                                         "Method": "OnSleepBtnClicked"}]},
                        {"$type": "TempSleepBtn", "_nextDayEvent": {"$ref": "data/shell/testtools/NextDay"}}],
             [node("Label", [rect((0, 0), (1, 1)), text("NEXT DAY", 16, "Center", color=WHITE)])])])
    canvas = node("ResultCanvas", [{"$type": "RectTransform"}, {"$type": "Canvas"}],
                  [node("Background", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0.36, 0.4, 0.37, 1]}]),
                   panel, kelvora_panel(), coin_bar, test_sleep])
    sound = node("TypewriterSound", [{"$type": "AudioSource", "_playOnAwake": False},
                                     {"$type": "SoundObject", "_soundData": {"$ref": "data/sound/ClockTick"}}])
    bomb = node("BombSound", [{"$type": "AudioSource", "_playOnAwake": False},
                              {"$type": "SoundObject", "_soundData": {"$ref": "data/sound/Explosion"}}])
    stories = ["Ristova", "TessuqeVirus", "StraitofKelvora"]
    controller = {
        "$type": "GameResultController",
        "_storyResultPanels": [{"MainStoryName": s, "ResultPanelObj": obj(ROOT)}
                               for s in ["Casual", "Ristova", "TessuqeVirus"]] +
                              [{"MainStoryName": "StraitofKelvora", "ResultPanelObj": obj(KROOT)}],
        "_storyShouldBeAliveMemberTypes": [{"MainStoryName": "Ristova", "AliveType": "AtLeastOneMember"},
                                           {"MainStoryName": "TessuqeVirus", "AliveType": "AllMember"},
                                           {"MainStoryName": "StraitofKelvora", "AliveType": "AtLeastOneMember"}],
        "_shouldBeAliveMemberType_Casual": {"MainStoryName": "Casual", "AliveType": "AtLeastOneMember"},
        "_storyEndOfDayEvents": [{"MainStoryName": s, "EndOfDayEvents": END_OF_DAY_EVENTS.get(s, [])}
                                 for s in stories],
        "_endOfDayEvents_Casual": [],
        "_endOfDayEvents_YS": [],
        "_coinAnimation": obj("ResultCanvas/CoinBar", "CoinAnimation"),
        "_dayNumber": {"$ref": "data/core/DayNumber"},
        "_resultView": obj(ROOT, "GameResultView"),
        "_storyEndedEvent": {"$ref": "data/story/events/StoryEnded"},
        "_sceneLoader": obj("", "SceneLoader"),
        "_room2Scene": {"$ref": "data/shell/Room2SceneData"},
        "_emptyScene": {"$ref": "data/shell/LoadingSceneData"},
        "_resultCanvas": obj("ResultCanvas"),
        "_sleepButton": obj(f"{ROOT}/SleepButton"),
        "_LTRdoubleSalaryBtn": obj(f"{ROOT}/DoubleSalaryLTR"),
        "_RTLDoubleSalaryBtn": obj(f"{ROOT}/DoubleSalaryRTL"),
        **{field: {"$ref": f"data/story/conditions/TessuqeVirus/{name}"}
           for field, name in VIRUS_ENDING_CONDITIONS.items()},
    }
    prefab = {"$prefab": "ResultSection",
              "Root": {"Name": "ResultSection", "Active": False,
                       "Components": [controller, {"$type": "EndOfDayEvents", **END_OF_DAY_AMOUNTS}, {"$type": "SceneLoader"},
                                      {"$type": "NextDayEventListener",
                                       "_gameEvent": {"$ref": "data/shell/testtools/NextDay"},
                                       "_response": [{"$obj": "#GameResultController", "Method": "Sleep"}]}],
                       "Children": [canvas, sound, bomb]}}
    with open(OUT, "w") as f:
        json.dump(prefab, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
