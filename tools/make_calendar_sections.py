#!/usr/bin/env python3
"""Writes the story sections of the game scene into resources/prefabs/sections/:

- DaySelectionSection.json: the calendar (day buttons, story-line tabs, the brief result of a played day,
  the cloud-progress message).

Run it again after changing a layout here; the output is committed.
"""
import json
import os

SECTIONS = os.path.join(os.path.dirname(__file__), "..", "resources", "prefabs", "sections")

INK = [0.12, 0.1, 0.08, 1]
WHITE = [1, 1, 1, 1]
NIGHT = [0.07, 0.09, 0.12, 1]
PAPER = [0.93, 0.9, 0.82, 1]

DAY_BUTTONS = 30
DAYS_PER_ROW = 6
ROW_HEIGHT = 275  # the calendar's scroll rule counts 275 units to a row
STORY_LINES = 5
STORY_DAYS = {"Ristova": 30, "TessuqeVirus": 20, "StraitofKelvora": 12}


def rect(amin=(0.5, 0.5), amax=None, pos=(0, 0), size=(0, 0), pivot=None):
    r = {"$type": "RectTransform", "_anchorMin": list(amin), "_anchorMax": list(amax or amin),
         "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
    if pivot:
        r["_pivot"] = list(pivot)
    return r


def full():
    return rect((0, 0), (1, 1))


def text(value="", size=26, align="Center", valign="Middle", color=INK):
    return {"$type": "UIText", "text": value, "fontSize": size, "horizontalAlignment": align,
            "verticalAlignment": valign, "wordWrap": True, "color": color, "raycastTarget": False}


def image(sprite=None, color=WHITE, raycast=False, sliced=False):
    i = {"$type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        i["sprite"] = sprite
    if sliced:
        i["type"] = "Sliced"
    return i


def node(name, components, children=None, active=True):
    n = {"Name": name, "Components": components}
    if not active:
        n["Active"] = False
    if children:
        n["Children"] = children
    return n


def obj(path, comp=None):
    return {"$obj": path + ("#" + comp if comp else "")}


def call(path, method, arg=None):
    c = {"$obj": path, "Method": method}
    if arg is not None:
        c["Arg"] = arg
    return c


def label(name, key, r, size=26, align="Center", color=INK, scope=None):
    view = {"$type": "TextView", "_key": key}
    if scope:
        view["_mainStoryName"] = scope
    return node(name, [r, text("", size, align, color=color), view])


def button(name, r, sprite, on_click, caption_key=None, caption=None, caption_color=INK, size=26,
           active=True):
    children = []
    if caption_key:
        children.append(label("Label", caption_key, full(), size, color=caption_color))
    elif caption is not None:
        children.append(node("Label", [full(), text(caption, size, color=caption_color)]))
    return node(name, [r, image(sprite, raycast=True, sliced=True), {"$type": "Button", "onClick": on_click}],
                children, active)


def sound(name, data):
    return node(name, [{"$type": "AudioSource", "_playOnAwake": False},
                       {"$type": "SoundObject", "_soundData": {"$ref": data}}])


def write(name, root):
    path = os.path.join(SECTIONS, name + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"$prefab": name, "Root": root}, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---- Day selection --------------------------------------------------------------------------------------

CAL = "Canvas"
DAYS = f"{CAL}/Viewport/DayPanel"
POPUP = f"{CAL}/BriefResult"


def day_button(i):
    row, col = divmod(i, DAYS_PER_ROW)
    r = rect((0, 1), (0, 1), pos=(100 + col * 200, -(100 + row * ROW_HEIGHT)), size=(180, 180))
    return node(f"Day{i + 1:02d}", [
        r, image("sprites/screens#day_done", raycast=True), {"$type": "Button"},
        {"$type": "DaySelectionButton", "_rTLText": obj(f"{DAYS}/Day{i + 1:02d}/Number", "UIText"),
         "_activeSprite": "sprites/screens#day_done", "_inactiveSprite": "sprites/screens#day_locked",
         "_currentDayColor": [1, 0.78, 0.32, 1]},
    ], [node("Number", [full(), text(str(i + 1), 64, color=WHITE)])])


def tab(i):
    return node(f"Tab{i}", [
        rect(pos=(-450 + i * 110, 240), size=(100, 56)), image("sprites/ui#white", [0.09411765, 0.15686275,
                                                                                     0.20784314, 1], True),
        {"$type": "Button", "onClick": [call("#StoryBranchController", "CreateStoryLine", i)]},
    ], [node("Label", [full(), text(str(i + 1), 30, color=WHITE)])], active=i == 0)


def brief_result():
    panel = f"{POPUP}/Panel"
    return node("BriefResult", [
        full(), image(color=[0, 0, 0, 0.6], raycast=True),
        {"$type": "SummaryResultPopupMenu", "_summaryText": obj(f"{panel}/Summary", "UIText"),
         "_livingMemberText": obj(f"{panel}/Members", "UIText"), "_creditText": obj(f"{panel}/Savings", "UIText"),
         "_classText": obj(f"{panel}/Class", "UIText"), "_memberStringKey": "UI/calendar/family_alive",
         "_creditStringKey": "result_section/savings", "_classStringKey": "result_section/apartment_class"},
    ], [node("Panel", [rect(size=(760, 560)), image("sprites/screens#result_paper", PAPER, True, True)], [
        node("Summary", [rect(pos=(0, 110), size=(680, 260)), text("", 22, "Left", "Top")]),
        node("Members", [rect(pos=(0, -60), size=(680, 36)), text("", 24, "Left")]),
        node("Savings", [rect(pos=(0, -100), size=(680, 36)), text("", 24, "Left")]),
        node("Class", [rect(pos=(0, -140), size=(680, 36)), text("", 24, "Left")]),
        button("PlayAgain", rect(pos=(-120, -220), size=(300, 64)), "sprites/ui#button_green", [],
               "UI/calendar/replay", caption_color=WHITE),
        button("Close", rect(pos=(200, -220), size=(200, 64)), "sprites/ui#button_grey",
               [call("#StoryBranchController", "TriggerHideBriefResult")], "UI/back"),
    ])], active=False)


def day_selection():
    canvas = node(CAL, [{"$type": "RectTransform"}, {"$type": "Canvas"}], [
        node("Background", [full(), image(color=NIGHT, raycast=True)]),
        label("Title", "UI/calendar/title", rect(pos=(0, 315), size=(800, 60)), 40, color=WHITE),
        button("BackButton", rect(pos=(-580, 315), size=(72, 72)), "sprites/ui#icon_back",
               [call("#StoryBranchController", "BackBtnClicked")]),
        *[tab(i) for i in range(STORY_LINES)],
        button("AddStoryLine", rect(pos=(110, 240), size=(80, 56)), "sprites/ui#button_primary",
               [call("#StoryBranchController", "AddNewBranch")], caption="+", caption_color=WHITE, size=34),
        button("ResetDays", rect(pos=(470, 240), size=(220, 56)), "sprites/ui#button_red",
               [call("#StoryBranchController", "ResetDays")], "UI/calendar/reset", caption_color=WHITE),
        node("Viewport", [rect(pos=(0, -70), size=(1200, 2 * ROW_HEIGHT)), image(color=[1, 1, 1, 0], raycast=True),
                          {"$type": "RectMask2D"},
                          {"$type": "ScrollRect", "content": obj(DAYS, "RectTransform"), "horizontal": False,
                           "movementType": "Clamped", "inertia": False, "scrollSensitivity": 40}], [
            node("DayPanel", [rect((0.5, 1), (0.5, 1), size=(1200, ROW_HEIGHT * (DAY_BUTTONS // DAYS_PER_ROW)),
                                   pivot=(0.5, 1))],
                 [day_button(i) for i in range(DAY_BUTTONS)]),
        ]),
        brief_result(),
        node("LoadingCloud", [full(), image(color=[0, 0, 0, 0.75], raycast=True)],
             [label("Message", "UI/calendar/loading_cloud", rect(size=(900, 120)), 32, color=WHITE)], active=False),
    ])
    controller = {
        "$type": "StoryBranchController",
        "_storyDaysCountList": [{"MainStoryName": s, "Count": n} for s, n in STORY_DAYS.items()],
        "_dayNumber": {"$ref": "data/core/DayNumber"},
        "_currentStoryLineIdx": {"$ref": "data/core/StoryLineIndex"},
        "_databaseSystem": {"$ref": "data/core/TextFileDatabaseSystem"},
        "_room2Scene": {"$ref": "data/shell/Room2SceneData"},
        "_uiSound": obj("ClickSound", "SoundObject"),
        "_summaryResultPopup": obj(POPUP, "SummaryResultPopupMenu"),
        "_playButton": obj(f"{POPUP}/Panel/PlayAgain", "Button"),
        "_newBranchAddButton": obj(f"{CAL}/AddStoryLine"),
        "_loadingCloudDataMessageObj": obj(f"{CAL}/LoadingCloud"),
        "_daySelectionPanel": obj(DAYS, "RectTransform"),
        "_storyLineTabs": [obj(f"{CAL}/Tab{i}", "Image") for i in range(STORY_LINES)],
        "_normalTabColor": [0.09411765, 0.15686275, 0.20784314, 1],
        "_currentTabColor": [0.78431374, 0.039215688, 0.039215688, 1],
    }
    return node("DaySelectionSection", [controller], [canvas, sound("ClickSound", "data/sound/Click")])


def main():
    write("DaySelectionSection", day_selection())


if __name__ == "__main__":
    main()
