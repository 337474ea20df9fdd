#!/usr/bin/env python3
"""Writes resources/prefabs/sections/ResultSection.json: the day-result section of the game scene.

The screen has every money line twice (a left-to-right and a right-to-left set), the family's rows, the
first day's guide, the sleep and double-salary buttons and the coin bar with its reward flight. Run it again
after changing the layout here; the output is committed.
"""
import json
import os

from ui_nodes import rect, node, obj

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/prefabs/sections/ResultSection.json"]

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


MEMBERS = ["Wife", "Son", "Daughter", "Mother"]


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


def main():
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
    canvas = node("ResultCanvas", [{"$type": "RectTransform"}, {"$type": "Canvas"}],
                  [node("Background", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0.36, 0.4, 0.37, 1]}]),
                   panel, coin_bar])
    sound = node("TypewriterSound", [{"$type": "AudioSource", "_playOnAwake": False},
                                     {"$type": "SoundObject", "_soundData": {"$ref": "data/sound/ClockTick"}}])
    stories = ["Ristova", "TessuqeVirus", "StraitofKelvora"]
    controller = {
        "$type": "GameResultController",
        "_storyResultPanels": [{"MainStoryName": s, "ResultPanelObj": obj(ROOT)}
                               for s in ["Casual", "Ristova", "TessuqeVirus"]],
        "_storyShouldBeAliveMemberTypes": [{"MainStoryName": "Ristova", "AliveType": "AtLeastOneMember"},
                                           {"MainStoryName": "TessuqeVirus", "AliveType": "AllMember"},
                                           {"MainStoryName": "StraitofKelvora", "AliveType": "AtLeastOneMember"}],
        "_shouldBeAliveMemberType_Casual": {"MainStoryName": "Casual", "AliveType": "AtLeastOneMember"},
        "_storyEndOfDayEvents": [{"MainStoryName": s, "EndOfDayEvents": []} for s in stories],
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
    }
    prefab = {"$prefab": "ResultSection",
              "Root": {"Name": "ResultSection", "Active": False,
                       "Components": [controller, {"$type": "EndOfDayEvents"}, {"$type": "SceneLoader"}],
                       "Children": [canvas, sound]}}
    with open(OUT, "w") as f:
        json.dump(prefab, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
