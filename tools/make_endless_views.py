#!/usr/bin/env python3
"""Writes resources/prefabs/sections/Endless.json, the endless choice of the game scene, and
resources/prefabs/shell/EndlessResultPopup.json, the run's result popup that the booth section holds.
Run from the repository root; the output is committed."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui_nodes import node, obj, rect  # noqa: E402

OUTPUTS = ["resources/prefabs/sections/Endless.json", "resources/prefabs/shell/EndlessResultPopup.json"]

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "prefabs")
INK = [0.16, 0.13, 0.1, 1]
WHITE = [1, 1, 1, 1]
GOLD = [0.95, 0.78, 0.2, 1]


def text(value="", size=22, align="Center", color=INK, valign="Middle"):
    return {"$type": "UIText", "text": value, "fontSize": size, "horizontalAlignment": align,
            "verticalAlignment": valign, "wordWrap": True, "color": color, "raycastTarget": False}


def label(name, key, amin, amax, size=22, color=INK):
    return node(name, [rect(amin, amax), text("", size, color=color), {"$type": "TextView", "_key": key}])


def button(name, key, pos, size, target, method, sprite="button_primary", amin=(0.5, 0.5)):
    return node(name, [rect(amin, amin, pos, size), {"$type": "Image", "sprite": f"sprites/ui#{sprite}"},
                       {"$type": "Button", "onClick": [{"$obj": target, "Method": method}]}],
                [label("Label", key, (0, 0), (1, 1), 22, WHITE)])


def write(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")


def endless_choice():
    view = "#EndlessView"
    first = [("ConstRegulationButton", "UI/endless/const_regulation", "ConstRegulationBtnClicked", "button_primary"),
             ("ChangeableRegulationButton", "UI/endless/changeable_regulation", "ChangeableRegulationBtnClicked",
              "button_grey"),
             ("PlusTaskButton", "UI/endless/plus_tasks", "PlusTaskBtnClicked", "button_grey")]
    timed = [("Min10Button", "UI/endless/min10", "Min10BtnClicked"), ("Min20Button", "UI/endless/min20", "Min20BtnClicked"),
             ("Min30Button", "UI/endless/min30", "Min30BtnClicked")]
    canvas = node("Canvas", [{"$type": "RectTransform"}, {"$type": "Canvas"}], [
        node("Background", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0.24, 0.27, 0.25, 1]}]),
        label("Title", "UI/endless/title", (0.2, 0.85), (0.8, 0.97), 40, WHITE),
        label("FirstMistakeCaption", "UI/endless/first_mistake", (0.05, 0.75), (0.48, 0.83), 26, WHITE),
        label("LimitedTimeCaption", "UI/endless/limited_time", (0.52, 0.75), (0.95, 0.83), 26, WHITE),
    ] + [button(n, k, (-300, 130 - 100 * i), (320, 72), view, m, s) for i, (n, k, m, s) in enumerate(first)]
      + [button(n, k, (300, 130 - 100 * i), (320, 72), view, m, "button_gold") for i, (n, k, m) in enumerate(timed)]
      + [button("BackButton", "UI/back", (110, 50), (180, 60), view, "BackBtnClicked", amin=(0, 0))])
    write(os.path.join(ROOT, "sections", "Endless.json"), {
        "$prefab": "Endless",
        "Root": {"Name": "Endless", "Components": [{"$type": "EndlessView", "_dayNumber": {"$ref": "data/core/DayNumber"}}],
                 "Children": [canvas]}})


def result_line(name, y):
    return node(name, [rect((0.05, 0.5), (0.95, 0.5), (0, y), (0, 40)), text("", 24)])


def result_popup():
    popup = "#EndlessResultPopup"
    first = node("FirstMistakePanel", [rect((0, 0), (1, 1))], [
        result_line("Correct", 80), result_line("Best", 35),
        node("Mistake", [rect((0.05, 0.5), (0.95, 0.5), (0, -40), (0, 90)), text("", 20)]),
        label("NewBest", "UI/main_section/endless_popup/new_best", (0.6, 0.78), (0.98, 0.88), 24, GOLD),
    ], active=False)
    timed = node("TimedPanel", [rect((0, 0), (1, 1))], [
        result_line("Correct", 90), result_line("Incorrect", 50), result_line("Final", 10), result_line("Best", -30),
        label("NewBest", "UI/main_section/endless_popup/new_best", (0.6, 0.78), (0.98, 0.88), 24, GOLD),
    ], active=False)
    panel = node("Panel", [rect(size=(620, 460)), {"$type": "Image", "sprite": "sprites/ui#frame"}], [
        label("Title", "UI/main_section/endless_popup/title", (0.05, 0.86), (0.95, 0.97), 30),
        first, timed,
        button("EndlessLeaderboardButton", "UI/main_section/endless_popup/leaderboard", (-200, -180), (180, 56),
               popup, "LeaderboardBtnClicked", "button_grey"),
        button("EndlessShareButton", "UI/main_section/endless_popup/share", (0, -180), (180, 56), popup, "ShareBtnClicked",
               "button_primary"),
        button("EndlessFinishButton", "UI/main_section/endless_popup/finish", (200, -180), (180, 56), popup,
               "FinishBtnClicked", "button_green"),
    ])
    root = "Canvas/Panel"
    component = {"$type": "EndlessResultPopup", "_popupRoot": obj("Canvas"),
                 "_firstMistakePanel": obj(f"{root}/FirstMistakePanel"),
                 "_fmCorrectText": obj(f"{root}/FirstMistakePanel/Correct", "UIText"),
                 "_fmBestText": obj(f"{root}/FirstMistakePanel/Best", "UIText"),
                 "_fmMistakeText": obj(f"{root}/FirstMistakePanel/Mistake", "UIText"),
                 "_fmNewBestObj": obj(f"{root}/FirstMistakePanel/NewBest"),
                 "_timedPanel": obj(f"{root}/TimedPanel"),
                 "_tCorrectText": obj(f"{root}/TimedPanel/Correct", "UIText"),
                 "_tIncorrectText": obj(f"{root}/TimedPanel/Incorrect", "UIText"),
                 "_tFinalText": obj(f"{root}/TimedPanel/Final", "UIText"),
                 "_tBestText": obj(f"{root}/TimedPanel/Best", "UIText"),
                 "_tNewBestObj": obj(f"{root}/TimedPanel/NewBest"),
                 "_leaderboardConstRegulation": "leaderboard_endless_first_mistake",
                 "_leaderboardMin10": "leaderboard_endless_10_min",
                 "_leaderboardMin20": "leaderboard_endless_20_min",
                 "_leaderboardMin30": "leaderboard_endless_30_min"}
    canvas = node("Canvas", [{"$type": "RectTransform"}, {"$type": "Canvas", "sortingOrder": 40}], [panel], active=False)
    write(os.path.join(ROOT, "shell", "EndlessResultPopup.json"), {
        "$prefab": "EndlessResultPopup",
        "Root": {"Name": "EndlessResultPopup", "Components": [component], "Children": [canvas]}})


def main():
    endless_choice()
    result_popup()


if __name__ == "__main__":
    main()
