"""The face designer's part of the story editor scene (tools/make_story_editor.py): its world view with the
sprite slots of every part and its camera, the designer's screen, the saved faces list and the framed picture,
and their pooled pieces (prefabs/editor/FacePartButton, PresetCell).

The designer's world has its origin at the chin (tools/art/face_rig.py): head parts start at (0, 0), the cloth
at (0, -3). The camera (orthographic size 3.6) looks at that origin from the middle of the screen, between the
tool column on the left and the part lists on the right.
"""

from ui_nodes import node, obj, rect

WHITE = [1, 1, 1, 1]
INK = [0.12, 0.11, 0.1, 1]
PAPER = [0.92, 0.89, 0.8, 1]
BUTTON = [0.36, 0.42, 0.38, 1]
MARK = [0.95, 0.78, 0.3, 1]
DARK = [0.1, 0.1, 0.1, 0.85]

VIEW = "FaceDesignerView"
ROOT = f"{VIEW}/WorldCharParent"
CAMERA_SIZE = 3.6
EMPTY = "sprites/designer#empty"

# Part: (max elements, slots, sorting orders of the slots, icon, first sprite of a new face or None).
PARTS = [
    ("Face", 5, [3, 5, 6, 7, 8], "faces#head_oval_light", "faces#face_oval_light"),
    ("Hair", 2, [10, 0], "hair#hair_short_brown", "hair#hair_short_brown"),
    ("Beard", 1, [9, 9], "hair#beard_full_brown", None),
    ("Hat", 1, [12], "hair#hat_cap", None),
    ("Glasses", 1, [11], "faces#glasses_round", None),
    ("Other1", 3, [13, 13, 13, 13, 13], "faces#extra_scar", None),
    ("Cloth", 1, [2], "bodies_male#body_male_suit_grey", "bodies_male#body_male_shirt_blue"),
    ("Other2", 5, [14, 14, 14], "insignia#medal_0", None),
    ("Other3", 2, [15, 15], "insignia#epaulette_officer_left", None),
]
ELEMENT_BUTTONS = max(len(p[2]) for p in PARTS)
SPRITE_BUTTONS = 96


def text(value="", size=20, color=INK):
    return {"$type": "UIText", "text": value, "fontSize": size, "horizontalAlignment": "Center",
            "verticalAlignment": "Middle", "wordWrap": True, "color": color, "raycastTarget": False}


def label(name, amin, amax, key=None, value="", size=20, color=WHITE):
    comps = [rect(amin, amax), text(value, size, color)]
    if key:
        comps.append({"$type": "TextView", "_key": key})
    return node(name, comps)


def call(path, comp, method, arg=None):
    c = {"$obj": path + "#" + comp, "Method": method}
    if arg is not None:
        c["Arg"] = arg
    return [c]


def button(name, amin, amax, on_click, key=None, value="", color=BUTTON, extra=(), size=18, active=True):
    return node(name, [rect(amin, amax, size=(-6, -6)), {"$type": "Image", "color": color},
                       {"$type": "Button", "onClick": on_click}],
                [label("Label", (0, 0), (1, 1), key, value, size)] + list(extra), active)


def mark(name="Selected"):
    return node(name, [rect((0, 0), (1, 0.1)), {"$type": "Image", "color": MARK, "raycastTarget": False}],
                active=False)


def slider(name, amin, amax, path, on_change):
    return node(name, [rect(amin, amax), {"$type": "Image", "color": [0.2, 0.2, 0.2, 1]},
                       {"$type": "Slider", "fillRect": obj(f"{path}/Fill", "RectTransform"),
                        "handleRect": obj(f"{path}/Handle", "RectTransform"), "_minValue": 0, "_maxValue": 1,
                        "onValueChanged": on_change}],
                [node("Fill", [rect((0, 0.3), (0, 0.7)), {"$type": "Image", "color": [0.5, 0.6, 0.5, 1],
                                                           "raycastTarget": False}]),
                 node("Handle", [rect((0, 0), (0, 1), size=(20, 0)), {"$type": "Image", "color": PAPER,
                                                                      "raycastTarget": False}])])


def world():
    """The designer's world: one group of slots per part under the face root, and the touch-area marks."""
    groups = []
    for t, _, orders, _, _ in PARTS:
        y = -3.0 if t == "Cloth" else 0.0
        slots = [node(f"slot_{i}", [{"$type": "SpriteRenderer", "_sprite": {"$ref": EMPTY}, "_sortingOrder": o}],
                      active=False) for i, o in enumerate(orders)]
        for s in slots:
            s["Transform"] = {"Position": [0, y, 0]}
        groups.append({"Name": t, "Children": slots})
    half = round(CAMERA_SIZE * 16 / 9 * 0.5, 2)
    marks = [{"Name": "TouchMinX", "Transform": {"Position": [-half, 0, 0]}},
             {"Name": "TouchMaxX", "Transform": {"Position": [half, 0, 0]}},
             {"Name": "TouchMaxY", "Transform": {"Position": [0, CAMERA_SIZE, 0]}}]
    view = {"Name": VIEW, "Active": False, "Children": [{"Name": "WorldCharParent", "Children": groups}] + marks}
    camera = {"Name": "FaceDesignerCamera", "Transform": {"Position": [0, 0, -10]},
              "Components": [{"$type": "Camera", "_orthographicSize": CAMERA_SIZE}]}
    return [view, camera]


def part_entries():
    out = []
    for t, most, orders, icon, first in PARTS:
        entry = {"MaxAllowedElement": most, "Type": t, "Icon": {"$ref": "sprites/" + icon},
                 "UICharElements": [{"WorldObj": obj(f"{ROOT}/{t}/slot_{i}"),
                                     "WorldSR": obj(f"{ROOT}/{t}/slot_{i}", "SpriteRenderer")}
                                    for i in range(len(orders))]}
        if first:
            entry["InitElementSprite"] = {"$ref": "sprites/" + first}
        out.append(entry)
    return out


def tool_buttons(path, tools, with_colour):
    kinds = [("Move", "MoveBtnClicked", "UI/character_design/move"),
             ("Scale", "ScaleBtnClicked", "UI/character_design/scale"),
             ("Rotate", "RotateBtnClicked", "UI/character_design/rotate")]
    if with_colour:
        kinds.append(("Color", "ColorBtnClicked", "UI/character_design/color"))
    buttons, marks = [], []
    for i, (kind, method, key) in enumerate(kinds):
        top = 0.98 - i * 0.1
        buttons.append(button(f"{kind}Button", (0.05, top - 0.09), (0.95, top), call(tools, "YSFaceEdirtorTools", method),
                              key, extra=[mark()]))
        marks.append({"Type": kind, "Obj": obj(f"{path}/{kind}Button/Selected")})
    return buttons, marks


def designer_panel(C, M):
    p = f"{C}/FaceDesignerPanel"
    left = f"{p}/LeftArea"
    tools_buttons, marks = tool_buttons(left, M, True)
    picker = f"{left}/ColorPickerPanel"
    left_area = node("LeftArea", [rect((0, 0.1), (0.22, 0.9))], tools_buttons + [
        slider("Slider1", (0.05, 0.5), (0.95, 0.56), f"{left}/Slider1", call(M, "YSFaceEdirtorTools", "OnSlider1ValueChanged")),
        slider("Slider2", (0.05, 0.4), (0.95, 0.46), f"{left}/Slider2", call(M, "YSFaceEdirtorTools", "OnSlider2ValueChanged")),
        node("ColorPickerPanel", [rect((0, 0), (1, 0.58)), {"$type": "Image", "color": DARK}], [
            node("Picker", [rect((0.05, 0.3), (0.95, 0.95)), {"$type": "Image", "color": WHITE},
                            {"$type": "ColorPicker", "hueSlider": obj(f"{picker}/Hue", "Slider"),
                             "onColorChanged": call(M, "YSFaceEdirtorTools", "OnColorValueChanged")}]),
            slider("Hue", (0.05, 0.18), (0.95, 0.26), f"{picker}/Hue", []),
            button("CloseButton", (0.3, 0.02), (0.7, 0.14), call(M, "YSFaceEdirtorTools", "CloseColorPickerPanel"),
                   "UI/ok"),
        ], active=False),
    ])
    right = f"{p}/RightArea"
    element_buttons = [node(f"ElementButton_{i}", [
        rect((0, 0), (0, 0), size=(64, 64)), {"$type": "LayoutElement", "preferredWidth": 64, "preferredHeight": 64},
        {"$type": "Image", "color": PAPER},
        {"$type": "Button", "onClick": call(f"{right}/Elements/ElementButton_{i}", "YSUICharElementBtn", "BtnClicked")},
        {"$type": "YSUICharElementBtn", "Image": obj(f"{right}/Elements/ElementButton_{i}/Picture", "Image"),
         "BgSelected": obj(f"{right}/Elements/ElementButton_{i}/Selected"),
         "NumberText": obj(f"{right}/Elements/ElementButton_{i}/Number", "UIText")}],
        [node("Picture", [rect((0.1, 0.1), (0.9, 0.9)), {"$type": "Image", "color": WHITE, "raycastTarget": False}]),
         label("Number", (0.6, 0), (1, 0.4), None, str(i + 1), 16, INK), mark()], active=False)
        for i in range(ELEMENT_BUTTONS)]
    add = node("AddButton", [rect((0, 0), (0, 0), size=(64, 64)),
                             {"$type": "LayoutElement", "preferredWidth": 64, "preferredHeight": 64},
                             {"$type": "Image", "color": BUTTON},
                             {"$type": "Button", "onClick": call(M, "YSFaceEditor", "AddCharElementBtnClicked")}],
               [label("Label", (0, 0), (1, 1), None, "+", 30)])
    sprite_buttons = [node(f"SpriteButton_{i}", [
        rect((0, 0), (0, 0), size=(60, 60)), {"$type": "Image", "color": PAPER},
        {"$type": "Button", "onClick": call(f"{right}/Sprites/Viewport/Content/SpriteButton_{i}", "YSUICharElementSpriteBtn",
                                             "BtnClicked")},
        {"$type": "YSUICharElementSpriteBtn",
         "Image": obj(f"{right}/Sprites/Viewport/Content/SpriteButton_{i}/Picture", "Image"),
         "BgSelected": obj(f"{right}/Sprites/Viewport/Content/SpriteButton_{i}/Selected")}],
        [node("Picture", [rect((0.05, 0.05), (0.95, 0.95)), {"$type": "Image", "color": WHITE, "raycastTarget": False}]),
         mark()], active=False) for i in range(SPRITE_BUTTONS)]
    sprites = node("Sprites", [rect((0, 0), (1, 0.62)),
                               {"$type": "ScrollRect", "content": obj(f"{right}/Sprites/Viewport/Content", "RectTransform"),
                                "viewport": obj(f"{right}/Sprites/Viewport", "RectTransform"), "horizontal": False,
                                "vertical": True, "movementType": "Clamped"}],
                   [node("Viewport", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0, 0, 0, 0.2]},
                                      {"$type": "RectMask2D"}],
                         [node("Content", [rect((0, 1), (1, 1), size=(0, 0), pivot=(0.5, 1)),
                                           {"$type": "GridLayoutGroup", "cellSize": [60, 60], "spacing": [6, 6],
                                            "constraint": "FixedColumnCount", "constraintCount": 4,
                                            "padding": {"left": 6, "right": 6, "top": 6, "bottom": 6}},
                                           {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                               sprite_buttons)])])
    right_area = node("RightArea", [rect((0.72, 0.1), (1, 0.9))], [
        node("Parts", [rect((0, 0.82), (1, 1)), {"$type": "GridLayoutGroup", "cellSize": [56, 56], "spacing": [4, 4],
                                                 "constraint": "FixedColumnCount", "constraintCount": 5}]),
        node("Elements", [rect((0, 0.7), (0.8, 0.81)), {"$type": "HorizontalLayoutGroup", "spacing": 4,
                                                       "childControlWidth": False, "childControlHeight": False,
                                                       "childForceExpandWidth": False, "childForceExpandHeight": False}],
             element_buttons + [add]),
        button("RemoveButton", (0.8, 0.7), (1, 0.81), call(M, "YSFaceEditor", "RemoveCharElementBtnClicked"), None, "-",
               color=[0.55, 0.25, 0.22, 1], size=30),
        sprites,
    ])
    popup = f"{p}/SavePresetPopup"
    panel = node("FaceDesignerPanel", [rect((0, 0), (1, 1))], [
        label("Title", (0.25, 0.91), (0.75, 0.99), "UI/your_story/face_editor/title", "", 28),
        left_area, right_area,
        button("SaveAsPresetButton", (0.24, 0.01), (0.4, 0.09), call(M, "YSFaceEditor", "SaveAsPresetBtnClicked"),
               "UI/character_design/save_preset"),
        button("LoadPresetButton", (0.42, 0.01), (0.58, 0.09), call(M, "YSFaceEditor", "LoadPresetBtnClicked"),
               "UI/character_design/load_preset"),
        button("NextButton", (0.84, 0.91), (0.99, 0.99), call(M, "YSFaceEditor", "NextBtnClicked"), "UI/character_design/next",
               color=[0.25, 0.45, 0.3, 1]),
        button("BackButton", (0.01, 0.91), (0.16, 0.99), call(M, "YSFaceEditor", "BackBtnClicked"), "UI/your_story/back"),
        button("MenuBackButton", (0.01, 0.91), (0.16, 0.99), call(M, "YSFaceEditor", "BackBtnClicked"),
               "UI/your_story/back"),
        node("SavePresetPopup", [rect((0.3, 0.35), (0.7, 0.65)), {"$type": "Image", "color": DARK}], [
            label("Caption", (0.05, 0.7), (0.95, 0.95), "UI/character_design/preset_name", "", 22),
            node("Name", [rect((0.05, 0.4), (0.95, 0.65)), {"$type": "Image", "color": WHITE},
                          {"$type": "InputField", "textComponent": obj(f"{popup}/Name/Text", "UIText")}],
                 [node("Text", [rect((0, 0), (1, 1), size=(-12, -8)), dict(text("", 20), horizontalAlignment="Left")])]),
            button("SaveButton", (0.05, 0.05), (0.45, 0.3), call(M, "YSFaceEditor", "SaveFaceDataAsPreset"),
                   "UI/character_design/save"),
            button("CloseButton", (0.55, 0.05), (0.95, 0.3), call(M, "YSFaceEditor", "CloseSavePresetPopup"),
                   "UI/character_design/cancel"),
        ], active=False),
    ], active=False)
    refs = {"marks": marks, "left": left, "right": right, "panel": p}
    return panel, refs


def ui_rig(name, path, amin=(0.5, 0.5), scale=None):
    """An interface face: one group of image slots per part, each slot centred on the rig's origin. A frame's
    face starts at its frame's factor, where choosing the frame puts it back."""
    groups, parts = [], []
    for t, _, orders, _, _ in PARTS:
        slots = [node(f"slot_{i}", [rect((0.5, 0.5), size=(100, 100)), {"$type": "Image", "color": WHITE,
                                                                          "raycastTarget": False}], active=False)
                 for i in range(len(orders))]
        groups.append((t, node(t, [rect((0.5, 0.5))], slots)))
    # Drawing order: what lies behind comes first (the cloth, then the face up to the hat and the extras).
    order = ["Cloth", "Face", "Beard", "Hair", "Glasses", "Hat", "Other1", "Other2", "Other3"]
    groups.sort(key=lambda g: order.index(g[0]))
    for t, _, orders, _, _ in PARTS:
        parts.append({"Type": t, "UICharRendererElements": [
            {"RT": obj(f"{path}/{t}/slot_{i}", "RectTransform"), "Image": obj(f"{path}/{t}/slot_{i}", "Image")}
            for i in range(len(orders))]})
    out = node(name, [rect(amin), {"$type": "YSUICharacterRenderer", "_uIcharRendererParts": parts}],
               [g for _, g in groups])
    if scale:
        out["Transform"] = {"Scale": [scale, scale, 1]}
    return out


def presets_panel(C, M):
    p = f"{C}/PresetsPanel"
    return node("PresetsPanel", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0.2, 0.21, 0.2, 0.97]}], [
        label("Title", (0.05, 0.88), (0.95, 0.98), "UI/character_design/presets", "", 30),
        node("List", [rect((0.03, 0.12), (0.97, 0.86)),
                      {"$type": "ScrollRect", "content": obj(f"{p}/List/Viewport/Content", "RectTransform"),
                       "viewport": obj(f"{p}/List/Viewport", "RectTransform"), "horizontal": False, "vertical": True,
                       "movementType": "Clamped"}],
             [node("Viewport", [rect((0, 0), (1, 1)), {"$type": "RectMask2D"}],
                   [node("Content", [rect((0, 1), (1, 1), size=(0, 0), pivot=(0.5, 1)),
                                     {"$type": "GridLayoutGroup", "cellSize": [160, 200], "spacing": [10, 10],
                                      "constraint": "FixedColumnCount", "constraintCount": 7,
                                      "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}},
                                     {"$type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])]),
        button("CloseButton", (0.8, 0.02), (0.97, 0.1), call(M, "YSCharactersPresetManager", "HidePanel"),
               "UI/your_story/back"),
    ], active=False), f"{p}/List/Viewport/Content"


def preset_cell():
    return {"Name": "PresetCell", "Components": [
        rect((0, 0), (0, 0), size=(160, 200)), {"$type": "Image", "color": PAPER},
        {"$type": "Button", "onClick": [{"$obj": "#YSCharPresetCell", "Method": "CellBtnClicked"}]},
        {"$type": "YSCharPresetCell", "_nameText": obj("Name", "UIText"), "_characterRenderer": obj("Mask/Face", "YSUICharacterRenderer")}],
        "Children": [node("Mask", [rect((0, 0.16), (1, 1)), {"$type": "RectMask2D"}],
                          [ui_rig("Face", "Mask/Face", (0.5, 0.3))]),
                     label("Name", (0, 0), (1, 0.16), None, "", 16, INK)]}


def part_button():
    return {"Name": "FacePartButton", "Components": [
        rect((0, 0), (0, 0), size=(56, 56)), {"$type": "Image", "color": PAPER},
        {"$type": "Button", "onClick": [{"$obj": "#YSUICharPartBtn", "Method": "BtnClicked"}]},
        {"$type": "YSUICharPartBtn", "Image": obj("Picture", "Image"), "BgSelected": obj("Selected"),
         "_cloneNumberText": obj("Clone", "UIText")}],
        "Children": [node("Picture", [rect((0.08, 0.08), (0.92, 0.92)), {"$type": "Image", "color": WHITE,
                                                                          "raycastTarget": False}]),
                     label("Clone", (0.6, 0), (1, 0.4), None, "", 14, INK), mark()]}


def framed_panel(C, M):
    p = f"{C}/FramedPicturePanel"
    left = f"{p}/LeftArea"
    buttons, marks = tool_buttons(left, M, False)
    frames = []
    for i, (w, h, colour, factor) in enumerate(((520, 600, [0.55, 0.38, 0.22, 1], 0.7),
                                                (720, 420, [0.25, 0.3, 0.45, 1], 0.38)), 1):
        frames.append(node(f"Frame{i}", [rect((0.5, 0.5), pos=(0, 10), size=(w, h)), {"$type": "Image", "color": colour}], [
            node("Inside", [rect((0, 0), (1, 1), size=(-40, -40)), {"$type": "Image", "color": [0.93, 0.9, 0.82, 1]},
                            {"$type": "RectMask2D"}], [ui_rig("Face", f"{p}/Frame{i}/Inside/Face", (0.5, 0.45), factor)]),
            label("WaterMark", (0, 0), (1, 0.08), None, "Varkona", 14, INK)], active=False))
    cap = f"{p}/CaptionPopup"
    panel = node("FramedPicturePanel", [rect((0, 0), (1, 1)), {"$type": "Image", "color": [0.17, 0.16, 0.14, 1]}], [
        node("LeftArea", [rect((0, 0.1), (0.2, 0.9))], buttons + [
            slider("Slider1", (0.05, 0.5), (0.95, 0.56), f"{left}/Slider1", call(M, "YSFaceEdirtorTools", "OnSlider1ValueChanged")),
            slider("Slider2", (0.05, 0.4), (0.95, 0.46), f"{left}/Slider2", call(M, "YSFaceEdirtorTools", "OnSlider2ValueChanged")),
        ]),
        *frames,
        node("RightArea", [rect((0.8, 0.1), (1, 0.9))], [
            node(f"Frame{i}Button", [rect((0.1, 0.9 - i * 0.14), (0.9, 1.02 - i * 0.14)), {"$type": "Image", "color": BUTTON},
                                      {"$type": "Button", "onClick": call(M, "EnvironmentEditor", "FrameBtnClicked", i)},
                                      {"$type": "CDFrameBtn", "BgSelected": obj(f"{p}/RightArea/Frame{i}Button/Selected")}],
                 [label("Label", (0, 0), (1, 1), f"UI/character_design/frame_{i}", "", 18), mark()])
            for i in (1, 2)
        ]),
        button("ShareButton", (0.82, 0.02), (0.98, 0.1), call(M, "EnvironmentEditor", "ShareBtnClicked"),
               "UI/character_design/share", color=[0.25, 0.45, 0.3, 1]),
        button("BackButton", (0.01, 0.91), (0.16, 0.99), call(M, "EnvironmentEditor", "BackBtnClicked"), "UI/your_story/back"),
        node("CaptionPopup", [rect((0.25, 0.3), (0.75, 0.7)), {"$type": "Image", "color": DARK}], [
            label("Caption", (0.05, 0.72), (0.95, 0.95), "UI/character_design/caption", "", 22),
            node("Text", [rect((0.05, 0.35), (0.95, 0.68)), {"$type": "Image", "color": WHITE},
                          {"$type": "InputField", "textComponent": obj(f"{cap}/Text/Value", "UIText")}],
                 [node("Value", [rect((0, 0), (1, 1), size=(-12, -8)), dict(text("", 20), horizontalAlignment="Left")])]),
            button("ShareButton", (0.3, 0.05), (0.7, 0.28), call(M, "EnvironmentEditor", "CaptionPopupShareBtnClicked"),
                   "UI/character_design/share"),
        ], active=False),
        node("Waiting", [rect((0.4, 0.45), (0.6, 0.55)), {"$type": "Image", "color": DARK}],
             [label("Label", (0, 0), (1, 1), "UI/your_story/loading", "", 20)], active=False),
    ], active=False)
    return panel, {"marks": marks, "panel": p, "left": left}


def managers(C, M, designer, framed, presets_content):
    d, f = designer, framed
    return [
        {"$type": "YSFaceEditorUIManager", "_leftArea": obj(d["left"], "Transform"), "_rightArea": obj(d["right"], "Transform"),
         "_world3CharParent": obj(ROOT, "Transform"), "_ysFaceEditorTitle": obj(f"{d['panel']}/Title"),
         "_nextBtn": obj(f"{d['panel']}/NextButton"), "_backBtnFaceEditor": obj(f"{d['panel']}/BackButton"),
         "_backBtnCharDesign": obj(f"{d['panel']}/MenuBackButton"),
         "_saveAsPresetBtn": obj(f"{d['panel']}/SaveAsPresetButton", "RectTransform"),
         "_loadPresetBtn": obj(f"{d['panel']}/LoadPresetButton", "RectTransform"), "_scaleFactor": 0.6},
        {"$type": "YSFaceEdirtorTools", "_slider1": obj(f"{d['left']}/Slider1", "Slider"),
         "_slider2": obj(f"{d['left']}/Slider2", "Slider"), "_frameSlider1": obj(f"{f['left']}/Slider1", "Slider"),
         "_frameSlider2": obj(f"{f['left']}/Slider2", "Slider"),
         "_colorPickerPanelObj": obj(f"{d['left']}/ColorPickerPanel"),
         "_colorPicker": obj(f"{d['left']}/ColorPickerPanel/Picker", "ColorPicker"),
         "_bgSelectdList": d["marks"] + f["marks"], "_touchAreaMinXRT": obj(f"{VIEW}/TouchMinX", "Transform"),
         "_touchAreaMaxXRT": obj(f"{VIEW}/TouchMaxX", "Transform"), "_touchAreaMaxYRT": obj(f"{VIEW}/TouchMaxY", "Transform"),
         "_camera": obj("FaceDesignerCamera", "Camera")},
        {"$type": "YSCharactersPresetManager", "_panel": obj(f"{C}/PresetsPanel"),
         "_cellTemplate": {"$ref": "prefabs/editor/PresetCell"}, "_charPresetCellParent": obj(presets_content, "Transform"),
         "_maxAllowedCellsCount": 100},
        {"$type": "EnvironmentEditor", "_panel": obj(f["panel"]), "_camera": obj("FaceDesignerCamera", "Camera"),
         "_canvasScaler": obj(C, "CanvasScaler"),
         "_frame1Btn": obj(f"{f['panel']}/RightArea/Frame1Button", "CDFrameBtn"),
         "_frame2Btn": obj(f"{f['panel']}/RightArea/Frame2Button", "CDFrameBtn"),
         "_frame1Obj": obj(f"{f['panel']}/Frame1", "RectTransform"), "_frame2Obj": obj(f"{f['panel']}/Frame2", "RectTransform"),
         "_backBtn": obj(f"{f['panel']}/BackButton"), "_shareBtn": obj(f"{f['panel']}/ShareButton"),
         "_worldCharParentObj": obj(ROOT), "_captionPopupObj": obj(f"{f['panel']}/CaptionPopup"),
         "_captionIT": obj(f"{f['panel']}/CaptionPopup/Text", "InputField"), "_waitingObj": obj(f"{f['panel']}/Waiting"),
         "_waterMarkList": [obj(f"{f['panel']}/Frame{i}/WaterMark") for i in (1, 2)],
         "_leftArea": obj(f"{f['panel']}/LeftArea", "Transform"), "_rightArea": obj(f"{f['panel']}/RightArea", "Transform"),
         "_scaleFactor": 0.6, "_localizationSystem": {"$ref": "data/core/LocalizationSystem"},
         "_frame1CharacterRenderer": obj(f"{f['panel']}/Frame1/Inside/Face", "YSUICharacterRenderer"),
         "_frame2CharacterRenderer": obj(f"{f['panel']}/Frame2/Inside/Face", "YSUICharacterRenderer"),
         "_faceEdirtorTools": obj(M, "YSFaceEdirtorTools")},
        {"$type": "YSFaceEditor", "_uIcharParts": part_entries(),
         "_spriteSheetData": {"$ref": "data/editor/CharacterSpriteData"}, "_bgUIImage": obj(f"{C}/Background"),
         "_panel": obj(d["panel"]), "_world3D": obj(VIEW), "_uIcharPartBtnParent": obj(f"{d['right']}/Parts", "Transform"),
         "_uIcharPartBtnTemplate": {"$ref": "prefabs/editor/FacePartButton"},
         "_uICharElementBtns": [obj(f"{d['right']}/Elements/ElementButton_{i}", "YSUICharElementBtn")
                                for i in range(ELEMENT_BUTTONS)],
         "_uICharElementSpriteBtns": [obj(f"{d['right']}/Sprites/Viewport/Content/SpriteButton_{i}", "YSUICharElementSpriteBtn")
                                      for i in range(SPRITE_BUTTONS)],
         "_charSprites": {"$ref": "data/editor/CharSprites"}, "_emptySprite": {"$ref": EMPTY},
         "_addCharElementBtnObj": obj(f"{d['right']}/Elements/AddButton"),
         "_presetNameIT": obj(f"{d['panel']}/SavePresetPopup/Name", "InputField"),
         "_savePresetPopupPanel": obj(f"{d['panel']}/SavePresetPopup"), "_sceneLoader": obj("SceneLoader", "SceneLoader"),
         "_firstSceneData": {"$ref": "data/core/FirstSceneData"},
         "_faceEditorUIManager": obj(M, "YSFaceEditorUIManager"), "_faceEdirtorTools": obj(M, "YSFaceEdirtorTools"),
         "_worldCharParent": obj(ROOT, "Transform")},
    ]
