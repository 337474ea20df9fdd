#!/usr/bin/env python3
"""Writes the booth's tutorial prefabs into resources/prefabs/story/: "Tutorial" (the tutorial controller with the
day chains, its points, the dimming overlays and the highlight of each step kind) and, under "tutorial/", the hand
cursor and the two highlight templates laid over a declaration button. Run from the repository root.

The booth view is 17.78 x 10 world units (x 0 at its left edge, y 0 at its bottom); the counter is x 0..8, the desk
the rest. On a day with a letter or book step those lie at the tutorial points below, with dragging off, and the
stamp slides open to a fixed place, so the highlights can sit at fixed places too. The objects of other booth parts
(the letter, the desk points, the stamp bar, the outside arrows) are wired by the booth section.
"""

import json
import os

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/prefabs/story/Tutorial.json", "resources/prefabs/story/tutorial/*.json"]

ROOT = "resources/prefabs/story"

VIEW_W, VIEW_H = 17.7778, 10.0
COUNTER_W = 8.0
# The outside view's closed panel leaves its arrows in this top strip.
OUTSIDE_Y = 9.2
LETTER_POINT = (12.9, 4.6)
LETTER_SIZE = (3.8, 5.0)
MICROPHONE = (1.1, 3.3)  # its pivot is at the foot; 0.9 x 1.7
STAMP_CLOSED_HANDLE = (17.78, 7.0)
STAMP_OPEN_X = 17.78 + 0.45 - 5.4  # the bar's x once open (the closed x less its slide)
STAMP_BUTTONS = {"Deny": STAMP_OPEN_X + 1.4, "Approve": STAMP_OPEN_X + 3.8}

SHADE = [0, 0, 0, 0.55]
GLOW = [1, 0.84, 0.2, 1]
OVERLAY_ORDER = -10  # under the stamp bar (Foreground 0..3), over papers and the booth
HIGHLIGHT_ORDER = 20
CURSOR_ORDER = 40


def obj(path):
    return {"$obj": path}


def at(x, y, z=0):
    return {"Position": [round(x, 4), round(y, 4), z]}


def rect_sprite(name, x, y, w, h, colour, order, sprite="sprites/ui#white", active=True):
    node = {
        "Name": name,
        "Transform": at(x, y),
        "Components": [{
            "$type": "SpriteRenderer", "_sprite": {"$ref": sprite}, "_sortingLayerName": "Foreground",
            "_sortingOrder": order, "_color": colour, "_drawMode": "Sliced", "_size": [round(w, 4), round(h, 4)]}],
    }
    if not active:
        node["Active"] = False
    return node


def shade(name, x0, y0, x1, y1):
    return rect_sprite(name, (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0, SHADE, OVERLAY_ORDER)


def around(name, centre, size):
    """A shade over the desk with a hole where a paper lies."""
    cx, cy = centre
    w, h = size
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    return {"Name": name, "Active": False, "Children": [
        shade("Left", COUNTER_W, 0, x0, OUTSIDE_Y),
        shade("Right", x1, 0, VIEW_W, OUTSIDE_Y),
        shade("Below", x0, 0, x1, y0),
        shade("Above", x0, y1, x1, OUTSIDE_Y),
    ]}


def ring(name, x, y, w, h):
    return rect_sprite(name, x, y, w, h, GLOW, HIGHLIGHT_ORDER, sprite="sprites/ui#frame")


def highlight(kind, children, sprites):
    """One TutorialObjects record and its parent object (shown while the step runs)."""
    node = {"Name": kind, "Active": False, "Children": children}
    record = {"TutorialType": kind, "HaveObjects": True, "TutorialParent": obj(f"Highlights/{kind}"),
              "FadingTutorialSRList": [obj(f"Highlights/{kind}/{s}#SpriteRenderer") for s in sprites],
              "FadingTutorialImageList": []}
    return node, record


def step(kind, **fields):
    data = {"TutorialType": kind}
    data.update(fields)
    return data


def day(index, *steps):
    return {"Day": index, "ChainTutorialDataList": list(steps)}


# The main road of a first day: read the letter, call the first entrant through the microphone panel, take his
# passport onto the desk, stamp it and hand it back.
def first_day(letter_kind, with_passport=True):
    steps = [step(letter_kind), step("TouchMicrophone"), step("NextPersonButton")]
    if with_passport:
        steps += [step("DragDocToTheRight", DocumentType="Passport"), step("OpenStamp"),
                  step("PressAnyStampButton"), step("DragDocToTheEntrant", DocumentType="Passport")]
    return day(0, *steps)


def tutorial_prefab():
    lx, ly = LETTER_POINT
    lw, lh = LETTER_SIZE
    mic_x, mic_y = MICROPHONE
    records, highlights = [], []
    for kind, children, sprites in [
        ("RegulationPaper", [ring("NextPage", lx + 1.3, ly - 2.2, 1.5, 0.9)], ["NextPage"]),
        ("RegulationPaper1PageCasual", [ring("Letter", lx, ly, lw + 0.3, lh + 0.3)], ["Letter"]),
        ("TouchMicrophone", [
            {"Name": "Microphone", "Transform": at(mic_x, mic_y), "Components": [{
                "$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/booth#microphone"},
                "_sortingLayerName": "Foreground", "_sortingOrder": HIGHLIGHT_ORDER - 1}]},
            ring("Ring", mic_x, mic_y + 0.85, 1.4, 2.2)], ["Ring"]),
        ("DragDocToTheRight", [], []),
        ("OpenStamp", [ring("Handle", STAMP_CLOSED_HANDLE[0] - 0.2, STAMP_CLOSED_HANDLE[1], 1.1, 2.0)],
         ["Handle"]),
        ("PressAnyStampButton", [ring(name, x, 7.1, 1.9, 1.9) for name, x in STAMP_BUTTONS.items()],
         list(STAMP_BUTTONS)),
    ]:
        node, record = highlight(kind, children, sprites)
        highlights.append(node)
        records.append(record)

    controller = {
        "$type": "TutorialController",
        "_casualDayTutorialList": [first_day("RegulationPaper1PageCasual")],
        "_storyDayTutorialsList": [
            {"MainStoryName": "Ristova", "List": [first_day("RegulationPaper")]},
            {"MainStoryName": "TessuqeVirus", "List": [first_day("RegulationPaper")]},
            # Ships bring other papers than a passport: the sea border teaches the letter and the panel.
            {"MainStoryName": "StraitofKelvora", "List": [first_day("RegulationPaper", with_passport=False)]},
        ],
        "_tutorialObjectsList": records,
        "_dayNumber": {"$ref": "data/core/DayNumber"},
        "_dailyLetterTutorialPoint": obj("Points/DailyLetterTutorialPoint"),
        "_refbookTutorialPoint": obj("Points/RefbookTutorialPoint"),
        "_room": obj("Room"),
        "_tutorialRightTargetPoint": obj("Points/RightTargetPoint"),
        "_tutorialLeftTargetPoint": obj("Points/LeftTargetPoint"),
        "_entrantPoint": obj("Points/EntrantPoint"),
        "_handCursorTemplate": {"$ref": "prefabs/story/tutorial/HandCursor"},
        "_stampApproveButtonTutorialParent": obj("Highlights/PressAnyStampButton/Approve"),
        "_fadingStampApproveButtonTutorialSRList": [obj("Highlights/PressAnyStampButton/Approve#SpriteRenderer")],
        "_stampDenyButtonTutorialParent": obj("Highlights/PressAnyStampButton/Deny"),
        "_fadingStampDenyButtonTutorialSRList": [obj("Highlights/PressAnyStampButton/Deny#SpriteRenderer")],
        "_uITutrialButtonParentTemplate": {"$ref": "prefabs/story/tutorial/ButtonHighlight"},
        "_otherColumnUITutrialButtonParentTemplate": {"$ref": "prefabs/story/tutorial/OtherColumnButtonHighlight"},
        "CommonObjects": {
            "OpacityDailyLetter": obj("Overlays/OpacityDailyLetter"),
            "OpacityRefBook": obj("Overlays/OpacityRefBook"),
            "OpacityLeftSide": obj("Overlays/OpacityLeftSide"),
            "OpacityRightSide": obj("Overlays/OpacityRightSide"),
            "OpacityOutside": obj("Overlays/OpacityOutside"),
        },
    }
    overlays = [
        around("OpacityDailyLetter", LETTER_POINT, LETTER_SIZE),
        # The book is laid where the letter lies on its own day.
        around("OpacityRefBook", LETTER_POINT, LETTER_SIZE),
        dict(shade("OpacityLeftSide", 0, 0, COUNTER_W, OUTSIDE_Y), Active=False),
        dict(shade("OpacityRightSide", COUNTER_W, 0, VIEW_W, OUTSIDE_Y), Active=False),
        dict(shade("OpacityOutside", 0, OUTSIDE_Y, VIEW_W, VIEW_H), Active=False),
    ]
    points = [
        {"Name": "DailyLetterTutorialPoint", "Transform": at(lx, ly)},
        {"Name": "RefbookTutorialPoint", "Transform": at(lx, ly)},
        {"Name": "RightTargetPoint", "Transform": at(11.6, 4.2)},
        {"Name": "LeftTargetPoint", "Transform": at(3.2, 2.4)},
        {"Name": "EntrantPoint", "Transform": at(3.9, 6.6)},
    ]
    return {"$prefab": "Tutorial", "Root": {
        "Name": "Tutorial", "Components": [controller], "Children": [
            {"Name": "Points", "Children": points},
            {"Name": "Room"},
            {"Name": "Overlays", "Children": overlays},
            {"Name": "Highlights", "Children": highlights},
        ]}}


def hand_cursor():
    return {"$prefab": "HandCursor", "Root": {"Name": "HandCursor", "Components": [{
        "$type": "SpriteRenderer", "_sprite": {"$ref": "sprites/ui#tutorial_hand"},
        "_sortingLayerName": "Foreground", "_sortingOrder": CURSOR_ORDER}]}}


def button_highlight(name, inset):
    return {"$prefab": name, "Root": {"Name": name, "Components": [
        {"$type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_anchoredPosition": [0, 0],
         "_sizeDelta": [inset, inset]},
        {"$type": "Image", "sprite": "sprites/ui#frame", "type": "Sliced", "color": GLOW, "raycastTarget": False}]}}


def write(path, doc):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")


def main():
    write("Tutorial", tutorial_prefab())
    write("tutorial/HandCursor", hand_cursor())
    write("tutorial/ButtonHighlight", button_highlight("ButtonHighlight", 14))
    # The Other column's buttons sit closer together.
    write("tutorial/OtherColumnButtonHighlight", button_highlight("OtherColumnButtonHighlight", 8))


if __name__ == "__main__":
    main()
