#!/usr/bin/env python3
"""Writes the story editor: resources/scenes/YourStoryScene.json and its pooled rows under
resources/prefabs/editor/ (StoryButton, DayButton, PersonButton, FirstStoryPage, ConversationTypeRow, Bubble,
ConditionalNewspaper; the face designer's
FacePartButton and PresetCell, tools/face_designer_ui.py).

The scene has one always-active "Managers" object holding every panel's component, and a canvas with one
panel per editor screen (only one shown at a time). Run it again after changing the layout here; the output
is committed.
"""
import json
import os
import re

import face_designer_ui as faces
from ui_nodes import rect, node, obj

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/scenes/YourStoryScene.json", "resources/prefabs/editor/*.json"]

ROOT = os.path.join(os.path.dirname(__file__), "..", "resources")

INK = [0.12, 0.11, 0.1, 1]
PAPER = [0.92, 0.89, 0.8, 1]
PANEL = [0.23, 0.25, 0.24, 1]
ROW = [0.85, 0.82, 0.74, 1]
BUTTON = [0.36, 0.42, 0.38, 1]
WHITE = [1, 1, 1, 1]
GREY = [0.45, 0.45, 0.45, 1]

# The most entries each list holds (the pools are made once per scene).
MAX_STORIES = 8
MAX_DAYS = 30
MAX_PERSONS = 20
MAX_PAGES = 4
MAX_CONVERSATIONS = 20
MAX_BUBBLES = 20
MAX_NEWSPAPERS = 1


def call(path, comp, method):
    return [{"$obj": path + "#" + comp, "Method": method}]


def text(value="", size=22, align="Center", color=INK):
    return {"$type": "UIText", "text": value, "fontSize": size, "horizontalAlignment": align,
            "verticalAlignment": "Middle", "wordWrap": True, "color": color, "raycastTarget": False}


def label(name, amin, amax, key=None, value="", size=22, align="Center", color=INK):
    comps = [rect(amin, amax), text(value, size, align, color)]
    if key:
        comps.append({"$type": "TextView", "_key": key})
    return node(name, comps)


def button(name, amin, amax, on_click, key=None, value="", color=BUTTON, size=20, active=True):
    return node(name, [rect(amin, amax, size=(-6, -6)), {"$type": "Image", "color": color},
                       {"$type": "Button", "onClick": on_click}],
                [label("Label", (0, 0), (1, 1), key, value, size, color=WHITE)], active)


def input_field(name, amin, amax, path, placeholder_key, size=20):
    return node(name, [rect(amin, amax, size=(-6, -6)), {"$type": "Image", "color": WHITE},
                       {"$type": "InputField", "textComponent": obj(f"{path}/Area/Text", "UIText"),
                        "placeholder": obj(f"{path}/Area/Placeholder", "UIText")}],
                [node("Area", [rect((0, 0), (1, 1), size=(-12, -8)), {"$type": "RectMask2D"}],
                      [node("Text", [rect((0, 0), (1, 1)), dict(text("", size, "Left"), wordWrap=False)]),
                       label("Placeholder", (0, 0), (1, 1), placeholder_key, "", size, "Left", GREY)])])


def layout_row(height):
    return {"$type": "LayoutElement", "preferredHeight": height, "minHeight": height}


def scroll_list(name, path, rows_height_hint=60, extra_children=()):
    """A vertical list that scrolls: ScrollRect / Viewport (mask) / Content (layout group)."""
    content = node("Content", [rect((0, 1), (1, 1), size=(0, 0), pivot=(0.5, 1)),
                               {"$type": "VerticalLayoutGroup", "spacing": 6, "childControlWidth": True,
                                "childControlHeight": True, "childForceExpandWidth": True,
                                "childForceExpandHeight": False, "padding": {"left": 6, "right": 6, "top": 6, "bottom": 6}},
                               {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                   list(extra_children))
    viewport = node("Viewport", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0, 0, 0, 0.15]},
                                 {"$type": "RectMask2D"}], [content])
    return node(name, [rect((0.03, 0.14), (0.97, 0.86)),
                       {"$type": "ScrollRect", "content": obj(f"{path}/{name}/Viewport/Content", "RectTransform"),
                        "viewport": obj(f"{path}/{name}/Viewport", "RectTransform"), "horizontal": False,
                        "vertical": True, "movementType": "Clamped", "scrollSensitivity": 40}], [viewport])


def panel(name, title_key, children):
    return node(name, [rect((0, 0), (1, 1)), {"$type": "Image", "color": PANEL}],
                [label("Title", (0.05, 0.88), (0.95, 0.98), title_key, "", 32, color=PAPER)] + children,
                active=False)


def loading_cover(name="Loading"):
    return node(name, [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0.1, 0.1, 0.1, 0.85]}],
                [label("Label", (0, 0.4), (1, 0.6), "UI/your_story/loading", "", 30, color=PAPER)], active=False)


def select_row(name, path, enum, init, caption_key, display, on_change, illegal=()):
    return node(name, [rect((0, 1), (1, 1), size=(0, 56), pivot=(0.5, 1)), layout_row(56),
                       {"$type": "Image", "color": ROW},
                       {"$type": "SelectRow", "_enumName": enum, "_initValueName": init,
                        "_enumDisplayNamesDic": display, "_illegalValueNames": list(illegal),
                        "_ignoreOnValueChangedWhenEnabled": True,
                        "OnValueChangEvent": on_change, "_valueText": obj(f"{path}/Value", "UIText")}],
                [label("Caption", (0.02, 0), (0.5, 1), caption_key, "", 20, "Left"),
                 button("Prev", (0.52, 0.1), (0.6, 0.9), call(path, "SelectRow", "PrevValue"), value="<"),
                 label("Value", (0.6, 0), (0.88, 1), None, "", 20),
                 button("Next", (0.88, 0.1), (0.96, 0.9), call(path, "SelectRow", "NextValue"), value=">")])


def number_row(name, path, caption_key, lo, hi, step, init, on_change, caption=""):
    return node(name, [rect((0, 1), (1, 1), size=(0, 56), pivot=(0.5, 1)), layout_row(56),
                       {"$type": "Image", "color": ROW},
                       {"$type": "NumberSelectRow", "_minValue": lo, "_maxValue": hi, "_plusValue": step,
                        "_initValue": init, "_valueText": obj(f"{path}/Value", "UIText"),
                        "OnValueChangEvent": on_change}],
                [label("Caption", (0.02, 0), (0.5, 1), caption_key, caption, 20, "Left"),
                 button("Minus", (0.52, 0.1), (0.6, 0.9), call(path, "NumberSelectRow", "MinusBtnClicked"),
                        value="-"),
                 label("Value", (0.6, 0), (0.88, 1), None, "", 20),
                 button("Plus", (0.88, 0.1), (0.96, 0.9), call(path, "NumberSelectRow", "PlusBtnClicked"),
                        value="+")])


# ---- pooled rows -------------------------------------------------------------------------------------------

def story_button():
    me = "#YSStoryBtn"
    return {"Name": "StoryButton", "Components": [
        rect((0, 1), (1, 1), size=(0, 64), pivot=(0.5, 1)), layout_row(64), {"$type": "Image", "color": ROW},
        {"$type": "YSStoryBtn", "_name": obj("Name", "UIText")}],
        "Children": [
            label("Name", (0.02, 0), (0.22, 1), None, "", 24, "Left"),
            button("IntroPagesButton", (0.24, 0.1), (0.42, 0.9), [{"$obj": me, "Method": "FirstStoryBtnClicked"}],
                   "UI/your_story/stories/intro_pages"),
            button("DaysButton", (0.42, 0.1), (0.6, 0.9), [{"$obj": me, "Method": "DaysBtnClicked"}],
                   "UI/your_story/stories/days"),
            button("SettingsButton", (0.6, 0.1), (0.78, 0.9), [{"$obj": me, "Method": "AdvancedBtnClicked"}],
                   "UI/your_story/stories/settings"),
            button("RemoveButton", (0.8, 0.1), (0.98, 0.9), [{"$obj": me, "Method": "RemoveBtnClicked"}],
                   "UI/your_story/remove", color=[0.55, 0.25, 0.22, 1]),
        ]}


def day_button():
    me = "#YSDayButton"
    return {"Name": "DayButton", "Components": [
        rect((0, 1), (1, 1), size=(0, 64), pivot=(0.5, 1)), layout_row(64), {"$type": "Image", "color": ROW},
        {"$type": "YSDayButton", "_name": obj("Name", "UIText"), "_colorImage": obj("Color", "Image"),
         "_descriptionInputText": obj("Description", "InputField"),
         "_main2Scene": {"$ref": "data/core/GameSceneData"}}],
        "Children": [
            node("Color", [rect((0.005, 0.15), (0.02, 0.85)), {"$type": "Image", "color": WHITE,
                                                                 "raycastTarget": False}]),
            label("Name", (0.025, 0), (0.11, 1), None, "", 22, "Left"),
            input_field("Description", (0.11, 0.1), (0.3, 0.9), "Description", "UI/your_story/description"),
            button("NewspaperButton", (0.3, 0.1), (0.4, 0.9), [{"$obj": me, "Method": "NewspaperBtnClicked"}],
                   "UI/your_story/days/newspaper"),
            button("PersonsButton", (0.4, 0.1), (0.52, 0.9), [{"$obj": me, "Method": "PersonsBtnClicked"}],
                   "UI/your_story/days/persons"),
            button("RulesButton", (0.52, 0.1), (0.58, 0.9), [{"$obj": me, "Method": "RulesBtnClicked"}],
                   "UI/your_story/days/rules"),
            button("SettingsButton", (0.58, 0.1), (0.64, 0.9), [{"$obj": me, "Method": "AdvancedBtnClicked"}],
                   "UI/your_story/days/settings"),
            button("TestButton", (0.64, 0.1), (0.74, 0.9), [{"$obj": me, "Method": "TestBtnClicked"}],
                   "UI/your_story/days/test", color=[0.25, 0.45, 0.3, 1]),
            button("UpButton", (0.74, 0.1), (0.8, 0.9), [{"$obj": me, "Method": "MoveToPrevBtnClicked"}],
                   value="^"),
            button("DownButton", (0.8, 0.1), (0.86, 0.9), [{"$obj": me, "Method": "MoveToNextBtnClicked"}],
                   value="v"),
            button("RemoveButton", (0.86, 0.1), (0.995, 0.9), [{"$obj": me, "Method": "RemoveBtnClicked"}],
                   "UI/your_story/remove", color=[0.55, 0.25, 0.22, 1]),
        ]}


TICKED = "sprites/screens#day_done"
EMPTY = "sprites/screens#day_locked"


def person_button():
    me = "#YSPersonButton"
    return {"Name": "PersonButton", "Components": [
        rect((0, 1), (1, 1), size=(0, 64), pivot=(0.5, 1)), layout_row(64), {"$type": "Image", "color": ROW},
        {"$type": "YSPersonButton", "_personNumberText": obj("Name", "UIText"), "_colorImage": obj("Color", "Image"),
         "_descriptionInputText": obj("Description", "InputField"),
         "_noneRandomButtons": [obj("DetailsButton"), obj("ConversationsButton")],
         "_randomFaceObj": obj("Face/Random"), "_characterRenderer": obj("Face/Mask/View", "YSUICharacterRenderer"),
         "_tickedCheckBox": TICKED, "_emptyCheckBox": EMPTY,
         "_toggleImage": obj("RandomButton/Box", "Image"), "_hasDocToggleImage": obj("HasDocButton/Box", "Image")}],
        "Children": [
            node("Color", [rect((0.005, 0.15), (0.02, 0.85)), {"$type": "Image", "color": WHITE,
                                                                 "raycastTarget": False}]),
            label("Name", (0.025, 0), (0.09, 1), None, "", 22, "Left"),
            input_field("Description", (0.09, 0.1), (0.3, 0.9), "Description", "UI/your_story/description"),
            person_face(),
            toggle_button("RandomButton", (0.36, 0.1), (0.47, 0.9), [{"$obj": me, "Method": "RandomPersonBtnClicked"}],
                          "UI/your_story/persons/random"),
            toggle_button("HasDocButton", (0.47, 0.1), (0.58, 0.9), [{"$obj": me, "Method": "HasDocBtnClicked"}],
                          "UI/your_story/persons/has_document"),
            # Shown only for a person who is not random.
            button("DetailsButton", (0.58, 0.1), (0.68, 0.9), [{"$obj": me, "Method": "InfoBtnClicked"}],
                   "UI/your_story/persons/details", active=False),
            button("ConversationsButton", (0.68, 0.1), (0.78, 0.9), [{"$obj": me, "Method": "ConversationBtnClicked"}],
                   "UI/your_story/persons/conversations", active=False),
            button("UpButton", (0.78, 0.1), (0.84, 0.9), [{"$obj": me, "Method": "MoveToPrevBtnClicked"}],
                   value="^"),
            button("DownButton", (0.84, 0.1), (0.9, 0.9), [{"$obj": me, "Method": "MoveToNextBtnClicked"}],
                   value="v"),
            button("RemoveButton", (0.9, 0.1), (0.995, 0.9), [{"$obj": me, "Method": "RemoveBtnClicked"}],
                   "UI/your_story/remove", color=[0.55, 0.25, 0.22, 1]),
        ]}


def person_face():
    """The person's designed face, or a placeholder while he has none."""
    return node("Face", [rect((0.3, 0.05), (0.36, 0.95), size=(-4, 0)), {"$type": "Image", "color": PAPER,
                                                                       "raycastTarget": False}],
                [node("Random", [rect((0, 0), (1, 1))], [label("Label", (0, 0), (1, 1), None, "?", 30, color=GREY)]),
                 node("Mask", [rect((0, 0), (1, 1)), {"$type": "RectMask2D"}],
                      [dict(faces.ui_rig("View", "Face/Mask/View", (0.5, 0.2)), Active=False)])])


def toggle_button(name, amin, amax, on_click, key):
    return node(name, [rect(amin, amax, size=(-6, -6)), {"$type": "Image", "color": BUTTON},
                       {"$type": "Button", "onClick": on_click}],
                [node("Box", [rect((0.02, 0.15), (0.22, 0.85)), {"$type": "Image", "sprite": EMPTY,
                                                                   "raycastTarget": False}]),
                 label("Label", (0.24, 0), (1, 1), key, "", 18, "Left", WHITE)])


def first_story_page():
    me = "#YSFirstStoryPage"
    return {"Name": "FirstStoryPage", "Components": [
        rect((0, 1), (1, 1), size=(0, 150), pivot=(0.5, 1)), layout_row(150), {"$type": "Image", "color": ROW},
        {"$type": "YSFirstStoryPage", "PageNumberText": obj("PageNumberText", "UIText"),
         "ImageNumberText": obj("ImageNumberText", "UIText"), "InputText": obj("Text", "InputField"),
         "Image": obj("Picture", "Image"), "_pageImageDatabase": {"$ref": "data/shell/IntroPageImages"}}],
        "Children": [
            label("PageNumberText", (0.02, 0.78), (0.5, 1), None, "", 20, "Left"),
            input_field("Text", (0.02, 0.05), (0.55, 0.78), "Text", "UI/your_story/intro_pages/page_text"),
            label("ImageNumberText", (0.57, 0.78), (0.85, 1), None, "", 20, "Left"),
            button("PrevButton", (0.57, 0.3), (0.63, 0.6), [{"$obj": me, "Method": "PrevBtnClicked"}], value="<"),
            node("Picture", [rect((0.64, 0.05), (0.8, 0.78)), {"$type": "Image", "color": WHITE,
                                                                 "raycastTarget": False}]),
            button("NextButton", (0.81, 0.3), (0.87, 0.6), [{"$obj": me, "Method": "NextBtnClicked"}], value=">"),
            button("RemoveButton", (0.88, 0.3), (0.99, 0.7), [{"$obj": me, "Method": "RemoveBtnClicked"}],
                   "UI/your_story/remove", color=[0.55, 0.25, 0.22, 1]),
        ]}


CONVERSATION_TYPE_HEADER = os.path.join(os.path.dirname(__file__), "..", "src", "papers", "ConversationType.h")


def conversation_type_names():
    """Every name of ConversationType, read from its header."""
    with open(CONVERSATION_TYPE_HEADER, encoding="utf-8") as header:
        return re.findall(r"^\s+(\w+) = -?\d+,", header.read(), re.M)


def conversation_type_row():
    me = "#YSConversationTypeRow"
    display = {name: f"UI/your_story/conversation_types/{name}" for name in conversation_type_names()}
    return {"Name": "ConversationTypeRow", "Components": [
        rect((0, 1), (1, 1), size=(0, 64), pivot=(0.5, 1)), layout_row(64), {"$type": "Image", "color": ROW},
        {"$type": "YSConversationTypeRow", "_initValueName": "FinalConversation", "_enumDisplayNamesDic": display,
         "_illegalValueNames": [], "_valueText": obj("Value", "UIText")}],
        "Children": [
            button("PrevButton", (0.02, 0.1), (0.08, 0.9), [{"$obj": me, "Method": "PrevValue"}], value="<"),
            label("Value", (0.08, 0), (0.62, 1), None, "", 20),
            button("NextButton", (0.62, 0.1), (0.68, 0.9), [{"$obj": me, "Method": "NextValue"}], value=">"),
            button("EditButton", (0.7, 0.1), (0.84, 0.9), [{"$obj": me, "Method": "EditBtnClicked"}],
                   "UI/your_story/conversation_types/edit"),
            button("RemoveButton", (0.86, 0.1), (0.995, 0.9), [{"$obj": me, "Method": "RemoveBtnClicked"}],
                   "UI/your_story/remove", color=[0.55, 0.25, 0.22, 1]),
        ]}


def bubble():
    me = "#YSBubble"
    return {"Name": "Bubble", "Components": [
        rect((0, 1), (1, 1), size=(0, 72), pivot=(0.5, 1)), layout_row(72), {"$type": "Image", "color": ROW},
        {"$type": "YSBubble", "_inputText": obj("Text", "InputField"), "_ownerText": obj("Owner", "UIText")}],
        "Children": [
            button("PrevOwnerButton", (0.01, 0.15), (0.05, 0.85), [{"$obj": me, "Method": "PrevOwnerValue"}],
                   value="<"),
            label("Owner", (0.05, 0), (0.17, 1), None, "", 20),
            button("NextOwnerButton", (0.17, 0.15), (0.21, 0.85), [{"$obj": me, "Method": "NextOwnerValue"}],
                   value=">"),
            input_field("Text", (0.22, 0.08), (0.7, 0.92), "Text", "UI/your_story/conversation/line"),
            button("AddBelowButton", (0.71, 0.1), (0.8, 0.9), [{"$obj": me, "Method": "AddBelowBtnClicked"}],
                   "UI/your_story/conversation/add_below", size=16),
            button("UpButton", (0.8, 0.1), (0.86, 0.9), [{"$obj": me, "Method": "MoveUpBtnClicked"}], value="^"),
            button("DownButton", (0.86, 0.1), (0.92, 0.9), [{"$obj": me, "Method": "MoveDownBtnClicked"}],
                   value="v"),
            button("RemoveButton", (0.92, 0.1), (0.995, 0.9), [{"$obj": me, "Method": "RemoveBtnClicked"}],
                   "UI/your_story/remove", color=[0.55, 0.25, 0.22, 1], size=16),
        ]}


# The newspaper's boxes: the main title and article across the page, three small articles side by side below.
NEWSPAPER_BOXES = [("MainTitle", "main_title"), ("MainDescription", "main_description"),
                   ("SubTitle1", "sub_title"), ("SubDescription1", "sub_description"),
                   ("SubTitle2", "sub_title"), ("SubDescription2", "sub_description"),
                   ("SubTitle3", "sub_title"), ("SubDescription3", "sub_description")]


def conditional_newspaper():
    children = []
    refs = {}
    for i, (field, key) in enumerate(NEWSPAPER_BOXES):
        if i < 2:
            (x0, x1), (y0, y1) = (0.02, 0.98), ((0.86, 0.98) if i == 0 else (0.62, 0.86))
        else:
            column = (i - 2) // 2
            x0, x1 = 0.02 + column * 0.327, 0.01 + (column + 1) * 0.327
            y0, y1 = (0.5, 0.6) if field.startswith("SubTitle") else (0.02, 0.5)
        children.append(input_field(field, (x0, y0), (x1, y1), field, f"UI/your_story/newspaper/{key}"))
        refs[field] = obj(field, "InputField")
    return {"Name": "ConditionalNewspaper", "Components": [
        rect((0, 1), (1, 1), size=(0, 420), pivot=(0.5, 1)), layout_row(420), {"$type": "Image", "color": PAPER},
        dict({"$type": "YSConditionalNewspaper"}, **refs)], "Children": children}


# ---- the scene ---------------------------------------------------------------------------------------------

C = "Canvas"
M = "Managers"


def add_button_row(name, manager, method, key, height=56):
    return node(name, [rect((0, 1), (1, 1), size=(0, height), pivot=(0.5, 1)), layout_row(height)],
                [button("Button", (0.3, 0), (0.7, 1), call(M, manager, method), key)])


def stories_panel():
    p = f"{C}/StoriesPanel"
    return panel("StoriesPanel", "UI/your_story/stories/title", [
        scroll_list("List", p, extra_children=[add_button_row("AddStoryButton", "YSStoriesManager", "AddStoryBtn",
                                                              "UI/your_story/stories/add_story")]),
        # The way back to the menu (the editor's other panels go back to the one that opened them).
        bottom_button("BackButton", (0.77, 0.02), (0.97, 0.12), "YSStoriesManager", "BackToMenuBtnClicked",
                      "UI/your_story/back"),
    ])


def bottom_button(name, amin, amax, manager, method, key, color=BUTTON):
    return button(name, amin, amax, call(M, manager, method), key, color=color, size=24)


def back_button(manager):
    return bottom_button("BackButton", (0.77, 0.02), (0.97, 0.12), manager, "BackBtnClicked", "UI/your_story/back")


def list_panel(name, title_key, manager, add_name, add_method, add_key, above=(), spaced=False):
    """A panel of one list whose last row adds to it, with the manager's Back below."""
    add = [add_button_row(add_name, manager, add_method, add_key)] + ([spacer()] if spaced else [])
    return panel(name, title_key, [*above, scroll_list("List", f"{C}/{name}", extra_children=add), back_button(manager)])


def days_panel():
    p = f"{C}/DaysPanel"
    return panel("DaysPanel", "UI/your_story/days/title", [
        scroll_list("List", p, extra_children=[add_button_row("AddDayButton", "YSDaysManager", "AddDay",
                                                              "UI/your_story/days/add_day")]),
        bottom_button("SaveButton", (0.55, 0.02), (0.75, 0.12), "YSDaysManager", "SaveBtnClicked",
                      "UI/your_story/days/save", [0.25, 0.45, 0.3, 1]),
        back_button("YSDaysManager"),
    ])


def persons_panel():
    return list_panel("PersonsPanel", "UI/your_story/persons/title", "YSPersonsManager", "AddPersonButton",
                      "AddPerson", "UI/your_story/persons/add_person")


def spacer():
    return node("EmptySpace", [rect((0, 1), (1, 1), size=(0, 40), pivot=(0.5, 1)), layout_row(40)])


def conversation_types_panel():
    return list_panel("ConversationTypesPanel", "UI/your_story/conversation_types/title",
                      "YSConversationTypeRowsManager", "AddConversationTypeButton", "AddConversationTypeRow",
                      "UI/your_story/conversation_types/add", spaced=True)


def conversation_panel():
    return list_panel("ConversationPanel", "UI/your_story/conversation/title", "YSEditConversation",
                      "AddBubbleButton", "AddBubble", "UI/your_story/conversation/add_line", spaced=True,
                      above=[label("Type", (0.05, 0.86), (0.95, 0.9), None, "", 20, color=PAPER)])


def newspaper_panel():
    return list_panel("NewspaperPanel", "UI/your_story/newspaper/title", "YSNewspaperManager",
                      "AddNewspaperButton", "AddNewspaper", "UI/your_story/newspaper/add_newspaper", spaced=True)


def talk_managers():
    """The conversations, conversation editor and newspaper panels' components."""
    def content(name):
        return f"{C}/{name}/List/Viewport/Content"
    types, talk, paper = content("ConversationTypesPanel"), content("ConversationPanel"), content("NewspaperPanel")
    return [
        {"$type": "YSConversationTypeRowsManager", "_panel": obj(f"{C}/ConversationTypesPanel"),
         "_conversationTypeRowTemplate": {"$ref": "prefabs/editor/ConversationTypeRow"},
         "_conversationTypeRowsParent": obj(types, "Transform"),
         "_addConversationTypeRowBtn": obj(f"{types}/AddConversationTypeButton"),
         "_emptySpace": obj(f"{types}/EmptySpace"), "_maxAllowedConversationTypeRowCount": MAX_CONVERSATIONS},
        {"$type": "YSEditConversation", "_panel": obj(f"{C}/ConversationPanel"),
         "_bubbleTemplate": {"$ref": "prefabs/editor/Bubble"}, "_bubbleParent": obj(talk, "Transform"),
         "_addbubbleBtn": obj(f"{talk}/AddBubbleButton"), "_emptySpace": obj(f"{talk}/EmptySpace"),
         "_conversationTypeText": obj(f"{C}/ConversationPanel/Type", "UIText"),
         "_maxAllowedbubbleCount": MAX_BUBBLES},
        {"$type": "YSNewspaperManager", "_panel": obj(f"{C}/NewspaperPanel"), "_newspaperParent": obj(paper, "Transform"),
         "_newspaperTemplate": {"$ref": "prefabs/editor/ConditionalNewspaper"},
         "_addNewspaperBtn": obj(f"{paper}/AddNewspaperButton"), "_emptySpace": obj(f"{paper}/EmptySpace"),
         "_maxAllowedNewspapersCount": MAX_NEWSPAPERS},
    ]


WORKING_TIME_NAMES = {"Clock": "Clock", "AllEntrantsUpToPerson": "Up to a person", "EntrantCount": "Entrant count",
                      "None": "None"}
YES_NO = {"No": "No", "Yes": "Yes"}


def day_settings_panel():
    p = f"{C}/DaySettingsPanel"
    rows_path = f"{p}/Rows"
    changed = call(M, "YSDaysAdvanced", "SRValueChanged")
    rows = [
        select_row("WorkingTime", f"{rows_path}/WorkingTime", "WorkingTimeType", "Clock",
                   "UI/your_story/day_settings/working_time", WORKING_TIME_NAMES, changed),
        number_row("ClockTime", f"{rows_path}/ClockTime", "UI/your_story/day_settings/clock_time", 1, 20, 0.5, 5,
                   changed),
        number_row("MinEntrant", f"{rows_path}/MinEntrant", "UI/your_story/day_settings/min_entrant", 1, 30, 1, 5,
                   changed),
        select_row("TerroristAttack", f"{rows_path}/TerroristAttack", "YesNo", "No",
                   "UI/your_story/day_settings/terrorist_attack", YES_NO, changed),
        number_row("SalaryPerPerson", f"{rows_path}/SalaryPerPerson", "UI/your_story/day_settings/salary", 0, 100, 5,
                   10, changed),
        number_row("MistakeWithoutFine", f"{rows_path}/MistakeWithoutFine",
                   "UI/your_story/day_settings/mistakes_without_fine", 0, 10, 1, 2, changed),
        number_row("Fine", f"{rows_path}/Fine", "UI/your_story/day_settings/fine", 0, 100, 5, 5, changed),
    ]
    return panel("DaySettingsPanel", "UI/your_story/day_settings/title", [
        node("Rows", [rect((0.1, 0.14), (0.9, 0.86)),
                      {"$type": "VerticalLayoutGroup", "spacing": 8, "childControlWidth": True,
                       "childControlHeight": True, "childForceExpandWidth": True, "childForceExpandHeight": False}],
             rows),
        back_button("YSDaysAdvanced"),
        loading_cover(),
    ])


def words(name):
    """ "ExpiredPassport" -> "Expired passport": the display text of a value name."""
    out = ""
    for i, ch in enumerate(name):
        if ch.isupper() and i and not name[i - 1].isupper():
            out += " " + ch.lower()
        else:
            out += ch
    return out


def display_of(names):
    return {n: words(n) for n in names}


APPEARANCE_TYPES = ["RandomCompletely", "RandomMale", "RandomFemale", "Manual"]
APPEARANCE_GROUPS = ["YoungFemale", "OldFemale", "YoungBlackMale", "YoungNormalMale", "YoungFatMale", "OldMale", "None"]
SEXES = ["Male", "Female", "None"]
CITIZEN_TYPES = ["InternalCitizen", "OtherForeign", "ForeignDiplomat", "None"]
RANDOM_DISCREPANCY_TYPES = ["None", "CompletelyRandom", "RandomBetweenDiscrepancy", "Manual"]
DISCREPANCY_TYPES = ["None", "NoDocument", "NoPassport", "NoIdCard", "NoEntryTicket", "NoEntryPermit",
                     "NoIdentitySupplement", "NoWorkPass", "ExpiredPassport", "PassportPicture", "ExpiredEntryPermit",
                     "Code", "IdCardPicture", "NameAndFingerprint", "Sex", "Height", "WeightAndXRay",
                     "ExpiredEntryTicket", "ExpiredIdentitySupplement", "ExpiredWorkPass", "FakePassport", "IsWanted",
                     "NoVaccineCard", "ExpiredVaccineCard", "NoShippingBill", "NoShipEntryPermit",
                     "NoVesselSafetyCertificate", "LessCargoesDuty"]
LIST_TYPES = ["WhiteList", "BlackList", "None"]


def with_groups(row, collapsing, collapse_objs, expanding, expand_objs):
    """A select row that hides `collapse_objs` on the names in `collapsing` and shows `expand_objs` on those in
    `expanding`, also when its panel is shown."""
    comp = row["Components"][3]
    comp.update({"_ignoreOnValueChangedWhenEnabled": False, "_deactivatingValueNames": collapsing,
                 "_deactivateObjs": [obj(o) for o in collapse_objs], "_activatingValueNames": expanding,
                 "_activateObjs": [obj(o) for o in expand_objs]})
    return row


def picker_row(name, path, comp, caption_key, on_change, extra):
    """A row that steps through a list of names the component offers (countries, cities)."""
    return node(name, [rect((0, 1), (1, 1), size=(0, 56), pivot=(0.5, 1)), layout_row(56),
                       {"$type": "Image", "color": ROW},
                       dict({"$type": comp, "_valueText": obj(f"{path}/Value", "UIText"), "OnValueChangEvent": on_change},
                            **extra)],
                [label("Caption", (0.02, 0), (0.5, 1), caption_key, "", 20, "Left"),
                 button("Prev", (0.52, 0.1), (0.6, 0.9), call(path, comp, "PrevBtnClicked"), value="<"),
                 label("Value", (0.6, 0), (0.88, 1), None, "", 20),
                 button("Next", (0.88, 0.1), (0.96, 0.9), call(path, comp, "NextBtnClicked"), value=">")])


def box_row(name, path, caption_key):
    return node(name, [rect((0, 1), (1, 1), size=(0, 56), pivot=(0.5, 1)), layout_row(56),
                       {"$type": "Image", "color": ROW}],
                [label("Caption", (0.02, 0), (0.5, 1), caption_key, "", 20, "Left"),
                 input_field("Box", (0.52, 0.1), (0.96, 0.9), f"{path}/Box", None)])


def entrant_info_panel():
    """The details of one person: the rows in the order they are loaded, the face and its three buttons."""
    p = f"{C}/EntrantInfoPanel"
    rows_path = f"{p}/List/Viewport/Content"
    key = "UI/your_story/entrant_info/"
    changed = call(M, "YSEntrantInfoManager", "SRValueChanged")
    follow = call(f"{rows_path}/State", "SelectStateRow", "ValidateInputState") + changed

    def sel(name, enum, init, caption, names, on_change=changed):
        return select_row(name, f"{rows_path}/{name}", enum, init, key + caption, display_of(names), on_change)

    def yes_no(name, caption):
        return select_row(name, f"{rows_path}/{name}", "YesNo", "No", key + caption, YES_NO, changed)

    def at(name):
        return f"{rows_path}/{name}"

    foreign = [at("HasRandomForeignCountry"), at("ForeignCountry")]
    discrepancy = [at("RandomDiscrepancyType"), at("DiscrepancyType")]
    rows = [
        sel("AppearanceType", "EntrantCreator.InspectorAppearanceType", "RandomCompletely", "appearance_type",
            APPEARANCE_TYPES),
        sel("AppearanceGroup", "EntrantAppearanceGroup", "YoungNormalMale", "appearance_group", APPEARANCE_GROUPS),
        yes_no("HasCustomAppearance", "custom_appearance"),
        sel("Sex", "Sex", "Male", "sex", SEXES),
        yes_no("HasRandomCitizen", "random_citizen"),
        with_groups(sel("CitizenType", "CitizenType", "OtherForeign", "citizen_type", CITIZEN_TYPES, follow),
                    ["InternalCitizen"], foreign, ["OtherForeign", "ForeignDiplomat"], foreign),
        yes_no("HasRandomForeignCountry", "random_country"),
        picker_row("ForeignCountry", at("ForeignCountry"), "YSEntrantInfoCountryRow", key + "country", follow,
                   {"_initCountryIdx": 1}),
        yes_no("HasRandomState", "random_state"),
        picker_row("State", at("State"), "SelectStateRow", key + "state", changed,
                   {"_citizenTypeSR": obj(at("CitizenType"), "SelectRow"),
                    "_countryNameCR": obj(at("ForeignCountry"), "YSEntrantInfoCountryRow"), "_initStateIdx": 0}),
        yes_no("HasRandomName", "random_name"),
        yes_no("HasRandomHeight", "random_height"),
        yes_no("HasRandomWeight", "random_weight"),
        box_row("Name", at("Name"), key + "name"),
        box_row("Height", at("Height"), key + "height"),
        box_row("Weight", at("Weight"), key + "weight"),
        with_groups(yes_no("HasDiscrepancy", "has_discrepancy"), ["No"], discrepancy, ["Yes"], discrepancy),
        sel("RandomDiscrepancyType", "RandomDiscrepancyType", "CompletelyRandom", "random_discrepancy",
            RANDOM_DISCREPANCY_TYPES),
        sel("DiscrepancyType", "DiscrepancyType", "ExpiredPassport", "discrepancy", DISCREPANCY_TYPES),
        with_groups(yes_no("IsWhitlistBlacklist", "on_a_list"), ["No"], [at("WhitlistBlacklistType")], ["Yes"],
                    [at("WhitlistBlacklistType")]),
        sel("WhitlistBlacklistType", "EntrantListType", "BlackList", "list_type", LIST_TYPES),
        yes_no("IsWarSoldior", "war_soldier"),
    ]
    # The boxes write the record when the typing ends.
    for name in ("Name", "Height", "Weight"):
        row = next(r for r in rows if r["Name"] == name)
        row["Children"][1]["Components"][2]["onEndEdit"] = changed
    lst = scroll_list("List", p, extra_children=rows)
    lst["Components"][0] = rect((0.03, 0.14), (0.62, 0.86))
    me = "YSEntrantInfoManager"
    refs = {"_appearanceTypeSR": "AppearanceType", "_appearanceGroupSR": "AppearanceGroup",
            "_hasCustomAppearanceR": "HasCustomAppearance", "_sexSR": "Sex", "_hasRandomCitizenR": "HasRandomCitizen",
            "_citizenTypeSR": "CitizenType", "_hasRandomForeignCountrySR": "HasRandomForeignCountry",
            "_hasRandomStateSR": "HasRandomState", "_hasRandomNameSR": "HasRandomName",
            "_hasRandomHeightSR": "HasRandomHeight", "_hasRandomWeight": "HasRandomWeight",
            "_hasDiscrepancySR": "HasDiscrepancy", "_randomDiscrepancyTypeSR": "RandomDiscrepancyType",
            "_discrepancyTypeSR": "DiscrepancyType", "_isWhitlistBlacklistSR": "IsWhitlistBlacklist",
            "_whitlistBlacklistTypeSR": "WhitlistBlacklistType", "_isWarSoldiorSR": "IsWarSoldior"}
    manager = {"$type": me, "_panel": obj(p), "_loadingPanel": obj(f"{p}/Loading"),
               "_characterRenderer": obj(f"{p}/Face/Mask/View", "YSUICharacterRenderer"),
               "_foreignCountryCR": obj(at("ForeignCountry"), "YSEntrantInfoCountryRow"),
               "_stateSSR": obj(at("State"), "SelectStateRow"),
               "_NameInputText": obj(f"{at('Name')}/Box", "InputField"),
               "_heightInputText": obj(f"{at('Height')}/Box", "InputField"),
               "_weightInputText": obj(f"{at('Weight')}/Box", "InputField")}
    manager.update({field: obj(at(row), "SelectRow") for field, row in refs.items()})
    face = node("Face", [rect((0.65, 0.3), (0.97, 0.86)), {"$type": "Image", "color": PAPER, "raycastTarget": False}],
                [node("Mask", [rect((0, 0), (1, 1)), {"$type": "RectMask2D"}],
                      [faces.ui_rig("View", f"{p}/Face/Mask/View", (0.5, 0.2))])])
    return panel("EntrantInfoPanel", key + "title", [
        lst,
        face,
        bottom_button("CreateFaceButton", (0.65, 0.2), (0.97, 0.28), me, "CreateCharBtnClicked", key + "create_face"),
        bottom_button("EditFaceButton", (0.65, 0.12), (0.81, 0.2), me, "EditCharBtnClicked", key + "edit_face"),
        bottom_button("PresetFaceButton", (0.81, 0.12), (0.97, 0.2), me, "CharPresetSelectionBtnClicked",
                      key + "face_preset"),
        back_button(me),
        loading_cover(),
    ]), manager


def countries_tab(path):
    fields = []
    names = ["_mainCountry", "_country2", "_country3", "_country4", "_country5", "_country65"]
    refs = {}
    for i in range(6):
        row_path = f"{path}/Country{i + 1}"
        country_field = f"{names[i]}IF"
        city_prefix = "_mainCountry" if i == 0 else f"_country{i + 1}"
        caption = "UI/your_story/story_settings/home_country" if i == 0 else "UI/your_story/story_settings/country"
        children = [label("Caption", (0.01, 0), (0.16, 1), caption, "", 18, "Left"),
                    input_field("Name", (0.16, 0.05), (0.4, 0.95), f"{row_path}/Name", None)]
        refs[country_field] = obj(f"{row_path}/Name", "InputField")
        for c in range(3):
            children.append(input_field(f"City{c + 1}", (0.4 + 0.2 * c, 0.05), (0.6 + 0.2 * c, 0.95),
                                        f"{row_path}/City{c + 1}", None))
            refs[f"{city_prefix}City{c + 1}IF"] = obj(f"{row_path}/City{c + 1}", "InputField")
        fields.append(node(f"Country{i + 1}", [rect((0, 1), (1, 1), size=(0, 52), pivot=(0.5, 1)), layout_row(52)],
                           children))
    # Edits reach the story once the tab has loaded.
    for f in fields:
        for ch in f["Children"][1:]:
            ch["Components"][2]["onEndEdit"] = call(M, "YSStoryAdvancedCountries", "SRValueChanged")
    return node("CountriesTab", [rect((0, 1), (1, 1), size=(0, 6 * 58), pivot=(0.5, 1)),
                                 {"$type": "VerticalLayoutGroup", "spacing": 6, "childControlWidth": True,
                                  "childControlHeight": True, "childForceExpandWidth": True,
                                  "childForceExpandHeight": False}], fields, active=False), refs


COST_FIELDS = [("Price", "price"), ("RefundValue", "refund_value"), ("SuggestionDay", "suggestion_day"),
               ("Rent", "rent"), ("Heat", "heat"), ("Food", "food"), ("Medicine", "medicine")]


def cost_tab(path):
    rows = []
    refs = {}
    changed = call(M, "YSStoryAdvancedCostOfLiving", "SRValueChanged")
    for cls in (4, 3, 2, 1):
        rows.append(node(f"Class{cls}Header", [rect((0, 1), (1, 1), size=(0, 40), pivot=(0.5, 1)), layout_row(40)],
                         [label("Label", (0, 0), (1, 1), f"UI/your_story/story_settings/class{cls}", "", 22, "Left",
                                PAPER)]))
        for field, key in COST_FIELDS:
            if cls == 4 and field in ("Price", "RefundValue", "SuggestionDay"):
                continue
            name = f"Class{cls}{field}"
            lo, hi, step, init = (0, 5000, 10, 0)
            if field == "SuggestionDay":
                lo, hi, step, init = (0, 60, 1, 5 * (5 - cls))
            elif field == "Price":
                init = 300 * (5 - cls)
            elif field == "Rent":
                init = 20 * (5 - cls)
            elif field in ("Heat", "Food", "Medicine"):
                init = {"Heat": 10, "Food": 15, "Medicine": 20}[field]
            rows.append(number_row(name, f"{path}/{name}", f"UI/your_story/story_settings/{key}", lo, hi, step, init,
                                   changed))
            refs[f"_aClass{cls}{field}NSR"] = obj(f"{path}/{name}", "NumberSelectRow")
    height = sum(40 if r["Name"].endswith("Header") else 56 for r in rows) + 4 * len(rows)
    return node("CostOfLivingTab", [rect((0, 1), (1, 1), size=(0, height), pivot=(0.5, 1)),
                                    {"$type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": True,
                                     "childControlHeight": True, "childForceExpandWidth": True,
                                     "childForceExpandHeight": False}], rows, active=False), refs


def story_settings_panel():
    p = f"{C}/StorySettingsPanel"
    content = f"{p}/Scroll/Viewport/Content"
    countries, country_refs = countries_tab(f"{content}/CountriesTab")
    cost, cost_refs = cost_tab(f"{content}/CostOfLivingTab")
    scroll = node("Scroll", [rect((0.03, 0.14), (0.97, 0.76)),
                             {"$type": "ScrollRect", "content": obj(content, "RectTransform"),
                              "viewport": obj(f"{p}/Scroll/Viewport", "RectTransform"), "horizontal": False,
                              "vertical": True, "movementType": "Clamped"}],
                  [node("Viewport", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0, 0, 0, 0.15]},
                                     {"$type": "RectMask2D"}],
                        [node("Content", [rect((0, 1), (1, 1), size=(0, 400), pivot=(0.5, 1))], [countries, cost])])])

    def tab(name, amin, amax, method, key, highlight):
        return node(name, [rect(amin, amax, size=(-6, -6)), {"$type": "Image", "color": BUTTON},
                           {"$type": "Button", "onClick": call(M, "YSStoryAdvanced", method)}],
                    [node(highlight, [rect((0, 0), (1, 0.12)), {"$type": "Image", "color": PAPER,
                                                                 "raycastTarget": False}], active=False),
                     label("Label", (0, 0), (1, 1), key, "", 22, color=WHITE)])

    return panel("StorySettingsPanel", "UI/your_story/story_settings/title", [
        tab("CountriesTabButton", (0.1, 0.77), (0.45, 0.86), "CountriesTabClicked",
            "UI/your_story/story_settings/countries", "Selected"),
        tab("CostOfLivingTabButton", (0.55, 0.77), (0.9, 0.86), "CostOfLivingTabClicked",
            "UI/your_story/story_settings/cost_of_living", "Selected"),
        scroll,
        back_button("YSStoryAdvanced"),
        loading_cover("CountriesLoading"),
        loading_cover("CostOfLivingLoading"),
    ]), country_refs, cost_refs


def intro_pages_panel():
    return list_panel("IntroPagesPanel", "UI/your_story/intro_pages/title", "YSFirstStoryManager", "AddPageButton",
                      "AddFSPage", "UI/your_story/intro_pages/add_page")


# ---- the rules panel of a day: official letter, required papers, admitted entrants ------------------------

RULES_MAX_BRIEF_RULES = 10
RULES_MAX_PAGES = 10
RULES_MAX_FILTERS = 10
BRIEF_RULE_TYPES = {"AllDay": "All days", "OnlyAtThisDay": "Only this day"}
GENDERS = {"All": "All", "Male": "Male", "Female": "Female"}
REMOVE = [0.55, 0.25, 0.22, 1]


def placed(row, amin, amax):
    """An option row of its own size placed inside a parent without layout."""
    row["Components"][0] = rect(amin, amax, size=(-4, -4))
    row["Components"] = [c for c in row["Components"] if c.get("$type") != "LayoutElement"]
    return row


def brief_rule_row():
    me = "#YSBriefRule"
    return {"Name": "BriefRuleRow", "Components": [
        rect((0, 1), (1, 1), size=(0, 100), pivot=(0.5, 1)), layout_row(100), {"$type": "Image", "color": ROW},
        {"$type": "YSBriefRule", "_title": obj("Title", "UIText"), "_inputField": obj("Text", "InputField"),
         "_typeSR": obj("Type", "SelectRow"), "_removeBtn": obj("RemoveButton")}],
        "Children": [
            label("Title", (0.01, 0.6), (0.5, 1), None, "", 20, "Left"),
            input_field("Text", (0.01, 0.05), (0.6, 0.6), "Text", "UI/your_story/rules/rule_text"),
            placed(select_row("Type", "Type", "BriefRuleType", "AllDay", "UI/your_story/rules/rule_type",
                              BRIEF_RULE_TYPES, [{"$obj": me, "Method": "SRValueChanged"}]), (0.6, 0.05), (0.88, 0.6)),
            button("RemoveButton", (0.88, 0.1), (0.995, 0.55), [{"$obj": me, "Method": "RemoveBtnClicked"}],
                   "UI/your_story/remove", color=REMOVE),
        ]}


def letter_page_row():
    me = "#YSOtherLtterPage"
    return {"Name": "LetterPageRow", "Components": [
        rect((0, 1), (1, 1), size=(0, 100), pivot=(0.5, 1)), layout_row(100), {"$type": "Image", "color": ROW},
        {"$type": "YSOtherLtterPage", "_title": obj("Title", "UIText"), "_inputField": obj("Text", "InputField"),
         "_removeBtn": obj("RemoveButton")}],
        "Children": [
            label("Title", (0.01, 0.6), (0.5, 1), None, "", 20, "Left"),
            input_field("Text", (0.01, 0.05), (0.86, 0.6), "Text", "UI/your_story/rules/page_text"),
            button("RemoveButton", (0.88, 0.1), (0.995, 0.55), [{"$obj": me, "Method": "RemoveBtnClicked"}],
                   "UI/your_story/remove", color=REMOVE),
        ]}


def stepper_row(name, caption_key, caption, value_name, on_prev, on_next, height=48):
    return node(name, [rect((0, 1), (1, 1), size=(0, height), pivot=(0.5, 1)), layout_row(height),
                       {"$type": "Image", "color": ROW}],
                [label("Caption", (0.02, 0), (0.5, 1), caption_key, caption, 20, "Left"),
                 button("Prev", (0.52, 0.1), (0.6, 0.9), on_prev, value="<"),
                 label(value_name, (0.6, 0), (0.88, 1), None, "", 20),
                 button("Next", (0.88, 0.1), (0.96, 0.9), on_next, value=">")])


def warning_row(name, path, key, active=True):
    row = node(name, [rect((0, 1), (1, 1), size=(0, 48), pivot=(0.5, 1)), layout_row(48)],
               [label("Caption", (0.02, 0), (0.3, 1), key, "", 18, "Left"),
                input_field("Text", (0.3, 0.05), (0.98, 0.95), f"{path}/Text", "UI/your_story/rules/warning_hint",
                            18)], active)
    return row


def vertical(spacing=4):
    return {"$type": "VerticalLayoutGroup", "spacing": spacing, "childControlWidth": True, "childControlHeight": True,
            "childForceExpandWidth": True, "childForceExpandHeight": False}


FILTER_NUMBERS = [("MinAge", "min_age", 0, 120, 1, 0), ("MaxAge", "max_age", 0, 120, 1, 120),
                  ("MinHeight", "min_height", 100, 250, 5, 100), ("MaxHeight", "max_height", 100, 250, 5, 250),
                  ("MinWeight", "min_weight", 20, 200, 5, 20), ("MaxWeight", "max_weight", 20, 200, 5, 200)]
FILTER_WARNINGS = [("CountryWarning", "country_warning"), ("GenderWarning", "gender_warning"),
                   ("CitiesWarning", "cities_warning"), ("AgeWarning", "age_warning"),
                   ("HeightWarning", "height_warning"), ("WeightWarning", "weight_warning")]


def choose_entrants_row():
    """One entrant filter: a header, then its inputs; the numbers and the per-criterion warnings show only
    when it is expanded."""
    rm = "#YSChooseEntrantsRowsManager"
    changed = [{"$obj": rm, "Method": "SRValueChanged"}]
    inputs = "Inputs"
    rows = [
        stepper_row("Country", None, "Country 1", "Value", [{"$obj": rm, "Method": "PrevCountryClicked"}],
                    [{"$obj": rm, "Method": "NextCountryClicked"}]),
        stepper_row("Cities", "UI/your_story/rules/cities", "", "Value", [{"$obj": rm, "Method": "PrevCitiesClicked"}],
                    [{"$obj": rm, "Method": "NextCitiesClicked"}]),
        select_row("Gender", f"{inputs}/Gender", "YSChooseEntrantsRowsManager.Gender", "All",
                   "UI/your_story/rules/gender", GENDERS, changed),
        warning_row("Warning", f"{inputs}/Warning", "UI/your_story/rules/warning"),
    ]
    more = []
    for name, key, lo, hi, step, init in FILTER_NUMBERS:
        row = number_row(name, f"{inputs}/{name}", f"UI/your_story/rules/{key}", lo, hi, step, init, changed)
        row["Active"] = False
        rows.append(row)
        more.append(name)
    for name, key in FILTER_WARNINGS:
        rows.append(warning_row(name, f"{inputs}/{name}", f"UI/your_story/rules/{key}", active=False))
        more.append(name)
    refs = {f"_{n[0].lower()}{n[1:]}NSR": obj(f"{inputs}/{n}", "NumberSelectRow") for n, *_ in FILTER_NUMBERS}
    refs.update({"_warningIF": obj(f"{inputs}/Warning/Text", "InputField")})
    refs.update({f"_{n[0].lower()}{n[1:]}IF": obj(f"{inputs}/{n}/Text", "InputField") for n, _ in FILTER_WARNINGS})
    return {"Name": "ChooseEntrantsRow", "Components": [
        rect((0, 1), (1, 1), size=(0, 200), pivot=(0.5, 1)), vertical(2), {"$type": "Image", "color": ROW},
        {"$type": "YSChooseEntrants", "_title": obj("Header/Title", "UIText"),
         "_countryTexts": [obj(f"{inputs}/Country/Caption", "UIText")],
         "_rowsManager": obj("", "YSChooseEntrantsRowsManager")},
        dict({"$type": "YSChooseEntrantsRowsManager", "_countryText": obj(f"{inputs}/Country/Value", "UIText"),
              "_genderSR": obj(f"{inputs}/Gender", "SelectRow"), "_citiesText": obj(f"{inputs}/Cities/Value", "UIText"),
              "_moreObjs": [obj(f"{inputs}/{n}") for n in more], "_moreBtn": obj("Header/MoreButton"),
              "_littleBtn": obj("Header/LessButton"), "_inputsContainer": obj(inputs, "RectTransform")}, **refs)],
        "Children": [
            node("Header", [rect((0, 1), (1, 1), size=(0, 44), pivot=(0.5, 1)), layout_row(44)],
                 [label("Title", (0.01, 0), (0.6, 1), None, "", 22, "Left"),
                  button("MoreButton", (0.62, 0.1), (0.8, 0.9), [{"$obj": rm, "Method": "MoreBtnClicked"}],
                         "UI/your_story/rules/more"),
                  button("LessButton", (0.62, 0.1), (0.8, 0.9), [{"$obj": rm, "Method": "LittleBtnClicked"}],
                         "UI/your_story/rules/less", active=False),
                  button("RemoveButton", (0.82, 0.1), (0.995, 0.9),
                         [{"$obj": "#YSChooseEntrants", "Method": "RemoveBtnClicked"}], "UI/your_story/remove",
                         color=REMOVE)]),
            node(inputs, [rect((0, 1), (1, 1), size=(0, 200), pivot=(0.5, 1)), vertical(2)], rows),
        ]}


def rules_tab_button(name, amin, amax, method, key):
    return node(name, [rect(amin, amax, size=(-6, -6)), {"$type": "Image", "color": BUTTON},
                       {"$type": "Button", "onClick": call(M, "YSRulesManager", method)}],
                [node("Selected", [rect((0, 0), (1, 0.12)), {"$type": "Image", "color": PAPER, "raycastTarget": False}],
                      active=False),
                 label("Label", (0, 0), (1, 1), key, "", 22, color=WHITE)])


def tab_node(name, children, spacing=6):
    return node(name, [rect((0, 1), (1, 1), size=(0, 400), pivot=(0.5, 1)), vertical(spacing)], children,
                active=False)


def caption_row(name, key, height):
    return node(name, [rect((0, 1), (1, 1), size=(0, height), pivot=(0.5, 1)), layout_row(height)],
                [label("Label", (0.01, 0), (0.99, 1), key, "", 22, "Left", PAPER)])


def letter_tab(path):
    rules = f"{path}/BriefRules"
    pages = f"{path}/Pages"
    changed = call(M, "YSRulesOfficialLetter", "SRValueChanged")
    first_rule = node("BriefRule1", [rect((0, 1), (1, 1), size=(0, 100), pivot=(0.5, 1)), layout_row(100),
                                     {"$type": "Image", "color": ROW}],
                      [label("Title", (0.01, 0.6), (0.5, 1), None, "Brief Rule 1", 20, "Left"),
                       input_field("Text", (0.01, 0.05), (0.6, 0.6), f"{rules}/BriefRule1/Text",
                                   "UI/your_story/rules/rule_text"),
                       placed(select_row("Type", f"{rules}/BriefRule1/Type", "BriefRuleType", "AllDay",
                                         "UI/your_story/rules/rule_type", BRIEF_RULE_TYPES, changed),
                              (0.6, 0.05), (0.99, 0.6))])
    first_page = node("Page1", [rect((0, 1), (1, 1), size=(0, 100), pivot=(0.5, 1)), layout_row(100),
                                {"$type": "Image", "color": ROW}],
                      [label("Title", (0.01, 0.6), (0.5, 1), None, "Page 1 (Official Letter)", 20, "Left"),
                       input_field("Text", (0.01, 0.05), (0.99, 0.6), f"{pages}/Page1/Text",
                                   "UI/your_story/rules/page_text")])
    tab = tab_node("LetterTab", [
        node("BriefRules", [rect((0, 1), (1, 1), size=(0, 203), pivot=(0.5, 1)), vertical(0),
                            {"$type": "LayoutElement", "preferredHeight": 203, "minHeight": 203}],
             [caption_row("Caption", "UI/your_story/rules/brief_rules", 60), first_rule,
              add_button_row("AddBriefRuleButton", "YSRulesOfficialLetter", "AddOtherBriefRules",
                             "UI/your_story/rules/add_rule", 43)]),
        node("Pages", [rect((0, 1), (1, 1), size=(0, 200), pivot=(0.5, 1)), vertical(0)],
             [caption_row("Caption", "UI/your_story/rules/pages", 50), first_page,
              add_button_row("AddPageButton", "YSRulesOfficialLetter", "AddOtherPages",
                             "UI/your_story/rules/add_page")]),
    ])
    refs = {"_briefRule1IF": obj(f"{rules}/BriefRule1/Text", "InputField"),
            "_briefRule1TypeSR": obj(f"{rules}/BriefRule1/Type", "SelectRow"),
            "_page1IF": obj(f"{pages}/Page1/Text", "InputField"),
            "_briefRule1Row": obj(f"{rules}/BriefRule1", "RectTransform"),
            "_briefRulesContainer": obj(rules, "LayoutElement"),
            "_briefRuleTemplate": {"$ref": "prefabs/editor/BriefRuleRow"},
            "_briefRulesParent": obj(rules, "Transform"), "_addBriefRuleBtn": obj(f"{rules}/AddBriefRuleButton"),
            "_maxAllowedOtherBriefRuleCount": RULES_MAX_BRIEF_RULES,
            "_otherPageTemplate": {"$ref": "prefabs/editor/LetterPageRow"},
            "_otherPagesParent": obj(pages, "Transform"), "_addOtherPageBtn": obj(f"{pages}/AddPageButton"),
            "_maxAllowedOtherPagesCount": RULES_MAX_PAGES}
    return tab, refs


PAPER_BUTTONS = [("IdCard", "IdCard", "IDCardBtnClicked", "id_card"),
                 ("EntryPermit", "EntryPermit", "EntryPermitBtnClicked", "entry_permit"),
                 ("WorkPass", "WorkPass", "WorkPassBtnClicked", "work_pass"),
                 ("DiplomaticAuthorization", "DiplomaticAuthorization", "DiplomaticAuthBtnClicked", "diplomatic_auth"),
                 ("IdentitySupplement", "IdentitySupplement", "IDSupplementBtnClicked", "id_supplement")]


def papers_tab(path):
    row_path = f"{path}/Papers"
    me = f"{row_path}#YSRequiredDocRow"

    def paper(name, key, on_click=None, ticked=False):
        comps = [rect((0, 1), (1, 1), size=(0, 52), pivot=(0.5, 1)), layout_row(52),
                 {"$type": "Image", "color": [0, 0, 1, 1] if ticked else [1, 0, 0, 1]}]
        if on_click:
            comps.append({"$type": "Button", "onClick": [{"$obj": me, "Method": on_click}]})
        return node(name, comps,
                    [node("Tick", [rect((0.02, 0.15), (0.08, 0.85)), {"$type": "Image", "sprite": TICKED,
                                                                       "raycastTarget": False}], active=ticked),
                     label("Label", (0.1, 0), (1, 1), f"UI/your_story/rules/{key}", "", 20, "Left", WHITE)])

    buttons = [paper(name, key, method) for name, _, method, key in PAPER_BUTTONS]
    row = node("Papers", [rect((0, 1), (1, 1), size=(0, 400), pivot=(0.5, 1)), vertical(6),
                          {"$type": "YSRequiredDocRow", "DayText": obj(f"{row_path}/Day/Label", "UIText"),
                           "_choosableDocBtns": [{"DocType": doc, "Image": obj(f"{row_path}/{name}", "Image"),
                                                  "TickObj": obj(f"{row_path}/{name}/Tick")}
                                                 for name, doc, _, _ in PAPER_BUTTONS],
                           "_onValueChangEvent": call(M, "YSRulesRequiredDocuments", "SRValueChanged")}],
               [caption_row("Day", None, 44), caption_row("Caption", "UI/your_story/rules/papers_caption", 44),
                paper("Passport", "passport", ticked=True)] + buttons)
    return tab_node("PapersTab", [row]), {"_requiredDocRow": obj(row_path, "YSRequiredDocRow")}


def filter_section(name, cls, path, content, caption_key, add_key):
    return node(name, [rect((0, 1), (1, 1), size=(0, 200), pivot=(0.5, 1)), vertical(6),
                       {"$type": cls, "_panel": obj(path), "_contentRT": obj(content, "RectTransform"),
                        "_rowTemplate": {"$ref": "prefabs/editor/ChooseEntrantsRow"},
                        "_rowsParent": obj(path, "Transform"), "_addBtn": obj(f"{path}/AddFilterButton"),
                        "_maxAllowedChooseEntrantsCount": RULES_MAX_FILTERS}],
                [caption_row("Caption", caption_key, 44),
                 node("AddFilterButton", [rect((0, 1), (1, 1), size=(0, 56), pivot=(0.5, 1)), layout_row(56)],
                      [button("Button", (0.3, 0), (0.7, 1), call(path, cls, "AddChooseEntrants"), add_key)])],
                active=False)


def entrants_tab(path, content):
    allowed = select_row("AllAllowed", f"{path}/AllAllowed", "YesNo", "Yes", "UI/your_story/rules/all_allowed",
                         {"No": "No", "Yes": "Yes"}, call(M, "YSRulesAuthorizedEntrants", "SRValueChanged"))
    tab = tab_node("EntrantsTab", [
        allowed,
        filter_section("CustomAllowed", "YSCustomAllowedSection", f"{path}/CustomAllowed", content,
                       "UI/your_story/rules/allowed_caption", "UI/your_story/rules/add_allowed"),
        filter_section("Unallowed", "YSUnAllowedSection", f"{path}/Unallowed", content,
                       "UI/your_story/rules/unallowed_caption", "UI/your_story/rules/add_unallowed"),
    ])
    refs = {"_allEntrantsAreAllowedSR": obj(f"{path}/AllAllowed", "SelectRow"),
            "_customAllowedSectionObj": obj(f"{path}/CustomAllowed"),
            "_customAllowedSection": obj(f"{path}/CustomAllowed", "YSCustomAllowedSection"),
            "_unallowedSectionObj": obj(f"{path}/Unallowed"),
            "_unallowedSection": obj(f"{path}/Unallowed", "YSUnAllowedSection")}
    return tab, refs


def rules_panel():
    """The panel and the four components of the managers object that drive it."""
    p = f"{C}/RulesPanel"
    content = f"{p}/Scroll/Viewport/Content"
    letter, letter_refs = letter_tab(f"{content}/LetterTab")
    papers, papers_refs = papers_tab(f"{content}/PapersTab")
    entrants, entrants_refs = entrants_tab(f"{content}/EntrantsTab", content)
    scroll = node("Scroll", [rect((0.03, 0.14), (0.97, 0.76)),
                             {"$type": "ScrollRect", "content": obj(content, "RectTransform"),
                              "viewport": obj(f"{p}/Scroll/Viewport", "RectTransform"), "horizontal": False,
                              "vertical": True, "movementType": "Clamped"}],
                  [node("Viewport", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0, 0, 0, 0.15]},
                                     {"$type": "RectMask2D"}],
                        [node("Content", [rect((0, 1), (1, 1), size=(0, 400), pivot=(0.5, 1)), vertical(0),
                                          {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                              [letter, papers, entrants])])])

    def cover(name):
        c = loading_cover(name)
        c["Components"][0] = rect((0.03, 0.14), (0.97, 0.76))
        return c

    view = panel("RulesPanel", "UI/your_story/rules/title", [
        rules_tab_button("LetterTabButton", (0.03, 0.77), (0.34, 0.86), "OfficialLetterTabClicked",
                         "UI/your_story/rules/letter_tab"),
        rules_tab_button("PapersTabButton", (0.345, 0.77), (0.655, 0.86), "RequiredDocumentsTabClicked",
                         "UI/your_story/rules/papers_tab"),
        rules_tab_button("EntrantsTabButton", (0.66, 0.77), (0.97, 0.86), "AuthorizedEntrantsTabClicked",
                         "UI/your_story/rules/entrants_tab"),
        scroll,
        back_button("YSRulesManager"),
        cover("LetterLoading"), cover("PapersLoading"), cover("EntrantsLoading"),
    ])
    managers = [
        {"$type": "YSRulesManager", "_panel": obj(p), "_contentRT": obj(content, "RectTransform"),
         "_officialLetter": obj(M, "YSRulesOfficialLetter"),
         "_officialLetterBgSelected": obj(f"{p}/LetterTabButton/Selected"),
         "_requiredDocuments": obj(M, "YSRulesRequiredDocuments"),
         "_requiredDocumentsBgSelected": obj(f"{p}/PapersTabButton/Selected"),
         "_authorizedEntrants": obj(M, "YSRulesAuthorizedEntrants"),
         "_authorizedEntrantsBgSelected": obj(f"{p}/EntrantsTabButton/Selected")},
        dict({"$type": "YSRulesOfficialLetter", "_panel": obj(f"{content}/LetterTab"),
              "_loadingPanel": obj(f"{p}/LetterLoading"), "_contentRT": obj(content, "RectTransform")},
             **letter_refs),
        dict({"$type": "YSRulesRequiredDocuments", "_panel": obj(f"{content}/PapersTab"),
              "_loadingPanel": obj(f"{p}/PapersLoading"), "_contentRT": obj(content, "RectTransform")},
             **papers_refs),
        dict({"$type": "YSRulesAuthorizedEntrants", "_panel": obj(f"{content}/EntrantsTab"),
              "_loadingPanel": obj(f"{p}/EntrantsLoading")}, **entrants_refs),
    ]
    return view, managers


def scene():
    settings, country_refs, cost_refs = story_settings_panel()
    designer, designer_refs = faces.designer_panel(C, M)
    framed, framed_refs = faces.framed_panel(C, M)
    presets, presets_content = faces.presets_panel(C, M)
    details, details_manager = entrant_info_panel()
    rules, rules_managers = rules_panel()
    sp = f"{C}/StorySettingsPanel"
    canvas = node(C, [rect((0, 0), (0, 0), size=(1280, 720)), {"$type": "Canvas"},
                      {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
                       "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
                  [node("Background", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0.17, 0.16, 0.14, 1]}],
                        active=False),
                   stories_panel(), days_panel(), persons_panel(), day_settings_panel(), settings,
                   intro_pages_panel(), details, conversation_types_panel(), conversation_panel(), newspaper_panel(),
                   designer, framed, presets, rules])
    panels = ["StoriesPanel", "DaysPanel", "PersonsPanel", "DaySettingsPanel", "StorySettingsPanel",
              "IntroPagesPanel", "EntrantInfoPanel", "ConversationTypesPanel", "ConversationPanel", "NewspaperPanel",
              "RulesPanel"]
    dsp = f"{C}/DaySettingsPanel/Rows"
    content = f"{sp}/Scroll/Viewport/Content"
    managers = node(M, [
        {"$type": "YSSaveDataManager"},
        {"$type": "YSStoriesManager", "_panel": obj(f"{C}/StoriesPanel"),
         "_storyBtnYSTemplate": {"$ref": "prefabs/editor/StoryButton"},
         "_storiesBtnParent": obj(f"{C}/StoriesPanel/List/Viewport/Content", "Transform"),
         "_addStoryBtn": obj(f"{C}/StoriesPanel/List/Viewport/Content/AddStoryButton"),
         "_sceneLoader": obj("SceneLoader", "SceneLoader"), "_firstSceneData": {"$ref": "data/core/FirstSceneData"},
         "_maxAllowedStoryBtnCount": MAX_STORIES},
        {"$type": "YSDaysManager", "_panel": obj(f"{C}/DaysPanel"),
         "_dayButtonTemplate": {"$ref": "prefabs/editor/DayButton"},
         "_daysParent": obj(f"{C}/DaysPanel/List/Viewport/Content", "Transform"),
         "_addDayBtn": obj(f"{C}/DaysPanel/List/Viewport/Content/AddDayButton"), "_maxAllowedDaysCount": MAX_DAYS},
        {"$type": "YSPersonsManager", "_panel": obj(f"{C}/PersonsPanel"),
         "_personButtonTemplate": {"$ref": "prefabs/editor/PersonButton"},
         "_personsParent": obj(f"{C}/PersonsPanel/List/Viewport/Content", "Transform"),
         "_addPersonBtn": obj(f"{C}/PersonsPanel/List/Viewport/Content/AddPersonButton"),
         "_maxAllowedPersonsCount": MAX_PERSONS},
        {"$type": "YSDaysAdvanced", "_panel": obj(f"{C}/DaySettingsPanel"),
         "_loadingPanel": obj(f"{C}/DaySettingsPanel/Loading"),
         "_workingTimeTypeSR": obj(f"{dsp}/WorkingTime", "SelectRow"),
         "_timeNSR": obj(f"{dsp}/ClockTime", "NumberSelectRow"),
         "_minEntrantNSR": obj(f"{dsp}/MinEntrant", "NumberSelectRow"),
         "_hasTerroristAttak": obj(f"{dsp}/TerroristAttack", "SelectRow"),
         "_salaryPerPersonNSR": obj(f"{dsp}/SalaryPerPerson", "NumberSelectRow"),
         "_mistakeWithoutFineNSR": obj(f"{dsp}/MistakeWithoutFine", "NumberSelectRow"),
         "_fineNSR": obj(f"{dsp}/Fine", "NumberSelectRow")},
        {"$type": "YSStoryAdvanced", "_panel": obj(sp), "_contentRT": obj(content, "RectTransform"),
         "_storyAdvancedCountries": obj(M, "YSStoryAdvancedCountries"),
         "_countriesBgSelected": obj(f"{sp}/CountriesTabButton/Selected"),
         "_storyAdvancedCostOfLiving": obj(M, "YSStoryAdvancedCostOfLiving"),
         "_costOfLivingBgSelected": obj(f"{sp}/CostOfLivingTabButton/Selected")},
        dict({"$type": "YSStoryAdvancedCountries", "_panel": obj(f"{content}/CountriesTab"),
              "_loadingPanel": obj(f"{sp}/CountriesLoading")}, **country_refs),
        dict({"$type": "YSStoryAdvancedCostOfLiving", "_panel": obj(f"{content}/CostOfLivingTab"),
              "_loadingPanel": obj(f"{sp}/CostOfLivingLoading")}, **cost_refs),
        {"$type": "YSFirstStoryManager", "_panel": obj(f"{C}/IntroPagesPanel"),
         "_fSPageParent": obj(f"{C}/IntroPagesPanel/List/Viewport/Content", "Transform"),
         "_fSPageYSTemplate": {"$ref": "prefabs/editor/FirstStoryPage"},
         "_addfSPageBtn": obj(f"{C}/IntroPagesPanel/List/Viewport/Content/AddPageButton"),
         "_maxAllowedFSPageCount": MAX_PAGES},
        details_manager,
        *talk_managers(),
        *faces.managers(C, M, designer_refs, framed_refs, presets_content),
        *rules_managers,
        # Last, so every panel it opens is built and wired when the scene starts.
        {"$type": "YourStoryManager", "_panels": [obj(f"{C}/{name}") for name in panels],
         "_bgImage": obj(f"{C}/Background"), "_persistentDataTemplate": {"$ref": "prefabs/shell/PersistentData"},
         "_dialogueBoxTemplate": {"$ref": "prefabs/shell/DialogueBox"},
         "_localizationSystem": {"$ref": "data/core/LocalizationSystem"}},
    ])
    return {"$scene": "YourStoryScene", "Roots": [
        node("SceneLoader", [{"$type": "SceneLoader"}]),
        node("InitGame", [{"$type": "InitGame", "_mainCamera": {"$obj": "FaceDesignerCamera#Camera"}}]),
        *faces.world(),
        canvas,
        managers,
    ]}


def write(path, doc):
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as out:
        json.dump(doc, out, indent=1, ensure_ascii=False)
        out.write("\n")


def main():
    write("scenes/YourStoryScene.json", scene())
    for make in (story_button, day_button, person_button, first_story_page, conversation_type_row, bubble,
                 conditional_newspaper, faces.part_button, faces.preset_cell, brief_rule_row, letter_page_row,
                 choose_entrants_row):
        root = make()
        write(f"prefabs/editor/{root['Name']}.json", {"$prefab": root["Name"], "Root": root})


if __name__ == "__main__":
    main()
