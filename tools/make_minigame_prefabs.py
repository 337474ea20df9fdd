#!/usr/bin/env python3
"""Writes the side games' prefabs under resources/prefabs/minigames/ (run from the repository root).

The morris board has 24 points, 24 guide markers and 18 pieces, the colour-code board 56 key pegs: laid out
here by numbers rather than by hand. Plain engine shapes (the interface sheet's white square and dots, tinted)
stand in for art. A run rewrites identical files.
"""

import json
import os

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = ["resources/prefabs/minigames/*.json"]

OUT = os.path.join("resources", "prefabs", "minigames")
WHITE = {"$ref": "sprites/ui#white"}  # 0.16 units square
DOT = {"$ref": "sprites/ui#dot_blue"}  # 0.36 units round
PEG = {"$ref": "sprites/ui#dot_white"}  # the same, white: tinted to each peg's own colour
ROUND = {"$ref": "sprites/ui#button_round"}  # 0.96 units round


def sprite(spr, order, color=None, layer="Papers"):
    c = {"$type": "SpriteRenderer", "_sprite": spr, "_sortingLayerName": layer, "_sortingOrder": order}
    if color:
        c["_color"] = color
    return c


def obj(name, pos=(0, 0, 0), comps=None, children=None, scale=None, tag=None, active=True):
    o = {"Name": name, "Transform": {"Position": [round(v, 4) for v in pos]}}
    if scale:
        o["Transform"]["Scale"] = [round(v, 4) for v in scale]
    if tag:
        o["Tag"] = tag
    if not active:
        o["Active"] = False
    if comps:
        o["Components"] = comps
    if children:
        o["Children"] = children
    return o


def bar(name, x, y, w, h, order, color, z=0):
    return obj(name, (x, y, z), [sprite(WHITE, order, color)], scale=(w / 0.16, h / 0.16, 1))


def text(key, size, box, order, color=(0.1, 0.08, 0.06, 1), layer="Papers"):
    return [
        {"$type": "WorldTextRenderer", "_sortingLayerName": layer, "_sortingOrder": order,
         "_settings": {"text": "", "fontSize": size, "color": list(color), "size": list(box),
                       "horizontal": "Center"}},
        {"$type": "TextView", "_key": key},
    ]


def write(name, doc):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


# ---------------------------------------------------------------- nine men's morris
HALF = [2.7, 1.8, 0.9]  # half sides of the outer, middle and inner ring
WOOD = [0.78, 0.6, 0.38, 1]
DARK = [0.35, 0.22, 0.12, 1]
LINE = [0.2, 0.13, 0.07, 1]


def point_xy(r, p):
    """Point p of ring r: 0 the top-left corner, clockwise."""
    h = HALF[r]
    return [(-h, h), (0, h), (h, h), (h, 0), (h, -h), (0, -h), (-h, -h), (-h, 0)][p]


def morris_board():
    lines = []
    for r, h in enumerate(HALF):
        lines += [bar(f"R{r}Top", 0, h, 2 * h, 0.06, 1, LINE), bar(f"R{r}Bottom", 0, -h, 2 * h, 0.06, 1, LINE),
                  bar(f"R{r}Left", -h, 0, 0.06, 2 * h, 1, LINE), bar(f"R{r}Right", h, 0, 0.06, 2 * h, 1, LINE)]
    span = HALF[0] - HALF[2]
    mid = (HALF[0] + HALF[2]) / 2
    lines += [bar("CrossTop", 0, mid, 0.06, span, 1, LINE), bar("CrossBottom", 0, -mid, 0.06, span, 1, LINE),
              bar("CrossLeft", -mid, 0, span, 0.06, 1, LINE), bar("CrossRight", mid, 0, span, 0.06, 1, LINE)]
    points = []
    for r in range(3):
        for p in range(8):
            x, y = point_xy(r, p)
            points.append(obj(f"{r + 1}{p}", (x, y, 0),
                              [sprite(DOT, 2, LINE), {"$type": "BoxCollider", "_size": [0.6, 0.6, 0.1]}],
                              tag="Area"))
    guides = []
    for i in range(24):
        x, y = point_xy(i // 8, i % 8)
        guides.append(obj(f"Guide{i}", (x, y, 0),
                          [sprite(DOT, 3, [0.9, 0.15, 0.1, 1]), {"$type": "BoxCollider", "_size": [0.6, 0.6, 0.8]}],
                          scale=(1.4, 1.4, 1), tag="Guide", active=False))

    def stack(prefix, x, color):
        return [obj(f"{prefix}{i}", (x, -2.6 + 0.65 * i, 0),
                    [sprite(DOT, 4, color), {"$type": "BoxCollider", "_size": [0.36, 0.36, 0.6 / 1.5]}],
                    scale=(1.5, 1.5, 1.5)) for i in range(9)]

    mine = stack("White", -3.9, [0.96, 0.94, 0.9, 1])
    theirs = stack("Black", 3.9, [0.08, 0.08, 0.08, 1])
    pages = [obj(f"Page{i}", (0, 1.7, 0), text(f"item/dooz/rules/page_{i}", 0.2, (5.6, 2.2), 13,
                                                   (0.95, 0.9, 0.8, 1)), active=(i == 1)) for i in (1, 2, 3)]
    rules = obj("Rules", (0, 0, -0.05), [
        {"$type": "DoozRulesPaper", "_pageRootTransform": {"$obj": "Door/Rules/Pages#Transform"},
         "_prevPageButton": {"$obj": "Door/Rules/Prev"}, "_nextPageButton": {"$obj": "Door/Rules/Next"},
         "_pageNumberTextMesh": {"$obj": "Door/Rules/PageNumber#WorldTextRenderer"}}], [
        obj("Pages", children=pages),
        obj("Prev", (-1.4, 0.2, -0.05), [sprite({"$ref": "sprites/ui#icon_arrow_left"}, 13),
                                         {"$type": "BoxCollider2D", "_size": [0.6, 0.6]}]),
        obj("Next", (1.4, 0.2, -0.05), [sprite({"$ref": "sprites/ui#icon_arrow_right"}, 13),
                                        {"$type": "BoxCollider2D", "_size": [0.6, 0.6]}]),
        obj("PageNumber", (0, 0.2, 0), [{"$type": "WorldTextRenderer", "_sortingLayerName": "Papers",
                                         "_sortingOrder": 13, "_settings": {
                                             "text": "1/3", "fontSize": 0.22, "color": [0.95, 0.9, 0.8, 1],
                                             "size": [1.4, 0.4], "horizontal": "Center"}}]),
    ])
    door = obj("Door", (0, 0, -0.3), [], [
        bar("Cover", 0, 0, 6.4, 6.4, 10, DARK),
        rules,
        obj("OpenDoorBtn", (0, -1.6, -0.1), [sprite(ROUND, 12), {"$type": "BoxCollider2D", "_size": [0.96, 0.96]}]),
        obj("OpenLabel", (0, -2.45, -0.1), text("item/dooz/open_board", 0.22, (4, 0.4), 13, (0.95, 0.9, 0.8, 1))),
    ])
    back = obj("BackDoor", (1.6, -3.75, -0.3), [], [
        bar("Strip", 0, 0, 3.2, 0.7, 10, DARK),
        obj("CloseDoorBtn", (1.1, 0, -0.1), [sprite({"$ref": "sprites/ui#icon_close"}, 12),
                                             {"$type": "BoxCollider2D", "_size": [0.6, 0.6]}]),
    ])
    reset = obj("ResetGameBtn", (-2.6, -3.75, -0.4), [sprite({"$ref": "sprites/ui#icon_back"}, 12),
                                                      {"$type": "BoxCollider2D", "_size": [0.6, 0.6]}])
    guide_text = obj("GuideText", (0, 3.75, -0.1), text("item/dooz/choose_empty_place", 0.26, (7.6, 0.6), 12))
    dooz = {
        "$type": "Dooz",
        "guideText": {"$obj": "GuideText#TextView"},
        "doozRulesPaper": {"$obj": "Door/Rules#DoozRulesPaper"},
        "door": {"$obj": "Door"}, "openDoorBtn": {"$obj": "Door/OpenDoorBtn"}, "backDoor": {"$obj": "BackDoor"},
        "closeDoorBtn": {"$obj": "BackDoor/CloseDoorBtn"}, "resetGameBtn": {"$obj": "ResetGameBtn"},
        "rootBoxCollider2D": {"$obj": "Cover#BoxCollider2D"},
        "myMohres": [{"$obj": f"MyPieces/White{i}"} for i in range(9)],
        "computerMohres": [{"$obj": f"ComputerPieces/Black{i}"} for i in range(9)],
        "guide": [{"$obj": f"Guides/Guide{i}"} for i in range(24)],
        "ring": [{"spot": [{"$obj": f"Points/{r + 1}{p}#Transform"} for p in range(8)]} for r in range(3)],
        "_rewardDataWinGame": {"HasReward": True, "RewardValue": 50, "CollectionItemName": ""},
        "_rewardDataLooseGame": {"HasReward": True, "RewardValue": 5, "CollectionItemName": ""},
        "_messageIdxToGiveRewardWinGame": 1,
        "_winGameConversation": {"$ref": "data/minigames/DoozWin"},
        "_looseGameConversation": {"$ref": "data/minigames/DoozLoss"},
        "_duringGameConversation": {"$ref": "data/minigames/DoozDuringGame"},
        "_finalGameConversation": {"$ref": "data/minigames/DoozFinal"},
    }
    root = obj("DoozBoard_opened", comps=[
        {"$type": "SortingGroup", "_sortingLayerName": "Papers"},
        {"$type": "BoxCollider2D", "_size": [8.8, 8.6]},
        {"$type": "ItemComponent", "ItemName": "DoozBoard", "Type": "None", "PersistentType": "NoPersistent"},
        {"$type": "DraggableSound", "SoundType": "Wood"},
        dooz,
    ], children=[
        bar("Board", 0, 0, 6.4, 6.4, 0, WOOD),
        obj("Lines", children=lines),
        obj("Points", children=points),
        obj("Guides", (0, 0, -0.05), children=guides),
        obj("MyPieces", children=mine),
        obj("ComputerPieces", children=theirs),
        door, back, reset, guide_text,
        obj("Cover", (0, 0, -0.2), [{"$type": "BoxCollider2D", "_size": [8.8, 8.6]}]),
    ], tag="draggable")
    del root["Transform"]
    write("DoozBoard_opened", {"$prefab": "DoozBoard_opened", "Root": root})

    small = obj("DoozBoard_closed", comps=[
        {"$type": "SortingGroup", "_sortingLayerName": "Papers"},
        {"$type": "BoxCollider2D", "_size": [1.6, 1.6]},
        {"$type": "ItemComponent", "ItemName": "DoozBoard", "Type": "None", "PersistentType": "NoPersistent"},
        {"$type": "DraggableSound", "SoundType": "Wood"},
    ], children=[
        bar("Box", 0, 0, 1.6, 1.6, 0, DARK),
        bar("Lid", 0, 0, 1.2, 1.2, 1, WOOD),
        bar("Knob", 0, 0, 0.3, 0.3, 2, LINE),
    ], tag="draggable")
    del small["Transform"]
    write("DoozBoard_closed", {"$prefab": "DoozBoard_closed", "Root": small})


def morris_entrant():
    root = {
        "Name": "DoozEntrant",
        "Components": [
            {"$type": "EntrantController", "_clockPauseType": "Default", "_enterFromLeftSide": True,
             "_exitSideType": "LeftSide",
             "_entrantInteractionList": [{"$obj": "#PlayingNineMensMorrisInteraction"}]},
            {"$type": "PlayingNineMensMorrisInteraction", "_itemMessageIdx": 1, "_canGiveItem": True,
             "_itemName": "DoozBoard", "_messageIdx": 0, "_hasMessageReceivedEvent": False},
            {"$type": "ConversationController", "_conversationList": [
                {"ConversationType": "FirstConversation",
                 "ConversationMessageList": {"$ref": "data/minigames/DoozInvitation"}}]},
            {"$type": "AppearanceEntrant", "_appearanceTransform": {"$obj": "Appearance#Transform"},
             "_getDocBoxCollider": {"$obj": "Appearance#BoxCollider2D"}},
            {"$type": "GameEventListener", "_gameEvent": {"$ref": "data/booth/events/PaperRequested"},
             "_response": [{"$obj": "#EntrantController", "Method": "StartInteraction"}]},
        ],
        "Children": [{"Name": "Appearance", "Layer": 8, "Components": [{"$type": "BoxCollider2D", "_size": [5, 5.6]}]}],
    }
    write("DoozEntrant", {"$prefab": "DoozEntrant", "Root": root})


# ---------------------------------------------------------------- racing game on the handheld console
LANE = 0.16  # one block of the grid: the white square's width
GREY = [0.55, 0.56, 0.6, 1]
SCREEN = [0.12, 0.22, 0.14, 1]
ROAD = [0.25, 0.3, 0.27, 1]
BOARD_Y = 1.35  # the screen's top edge: lanes lie 2 to 9 blocks below it
CAR_X = 1.0


def lane_y(k):
    return BOARD_Y - k * LANE


def sound(name, clip, loop=False):
    return obj(name, comps=[{"$type": "AudioSource", "_clip": {"$ref": "sounds/" + clip}, "_loop": loop,
                             "_playOnAwake": False}])


def masked(o):
    for c in o.get("Components", []):
        if c["$type"] == "SpriteRenderer":
            c["_maskInteraction"] = "VisibleInsideMask"
    return o


def console():
    # Dark blocks in every lane but the top one, the finish line across all lanes at the end of the strip.
    dark = [(5, 4), (6, 6), (4, 8), (3, 10), (5, 12), (7, 14), (8, 16), (9, 11)]
    blocks = []
    for i, (k, n) in enumerate(dark):
        blocks.append(masked(obj(f"block_dark_{i}", (CAR_X - n * LANE, lane_y(k), 0),
                                 [sprite(WHITE, 4, [0.05, 0.07, 0.05, 1]),
                                  {"$type": "BoxCollider2D", "_size": [0.14, 0.14]}])))
    for i, n in enumerate((5, 9, 13)):
        blocks.append(masked(obj(f"block_light_{i}", (CAR_X - n * LANE, lane_y(2), 0),
                                 [sprite(WHITE, 3, [0.55, 0.7, 0.55, 1]),
                                  {"$type": "BoxCollider2D", "_size": [0.14, 0.14]}])))
    finish_h = 8 * LANE
    blocks.append(masked(obj("WinLine", (CAR_X - 20 * LANE, lane_y(5.5), 0),
                             [sprite(WHITE, 3, [0.9, 0.9, 0.3, 1]),
                              {"$type": "BoxCollider2D", "_size": [0.1, finish_h / (finish_h / 0.16)]}],
                             scale=(0.5, finish_h / 0.16, 1))))
    screen_y = BOARD_Y - 0.9
    letters = [
        obj("PlayLetter", (0, screen_y, -0.02), text("item/atari/play", 0.22, (2.6, 0.4), 8, (0.7, 1, 0.7, 1))),
        obj("GameOverLetter", (0, screen_y, -0.02),
            text("item/atari/game_over", 0.22, (2.6, 0.4), 8, (1, 0.5, 0.4, 1)), active=False),
        obj("SecretMessage", (0, screen_y, -0.02),
            text("item/atari/secret_message", 0.16, (2.6, 1.2), 8, (1, 1, 0.6, 1)), active=False),
        obj("MessageAboutBomb", (0, screen_y, -0.02),
            text("item/atari/bomb_warning", 0.2, (2.6, 1.2), 9, (1, 0.2, 0.15, 1)), active=False),
    ]

    def button(name, pos, spr, size):
        return obj(name, (pos[0], pos[1], 0.01), [sprite({"$ref": "sprites/ui#" + spr}, 6),
                                                  {"$type": "BoxCollider2D", "_size": [size, size]}])

    game = {
        "$type": "RacingGameManger",
        "PlayLetter": {"$obj": "PlayLetter"}, "GameOverLetter": {"$obj": "GameOverLetter"},
        "secretMessage": {"$obj": "SecretMessage"}, "MessageAboutBomb": {"$obj": "MessageAboutBomb"},
        "gameBorad": {"$obj": "GameBorad"}, "bg_tiled": {"$obj": "Road"}, "mainCar": {"$obj": "MainCar"},
        "carsObstacle": {"$obj": "CarsObstacle"},
        "block_for_calculate_bounds": {"$obj": "CarsObstacle/block_dark_0#SpriteRenderer"},
        "CircleBtn": {"$obj": "CircleBtn"}, "LeftBtn": {"$obj": "LeftBtn"}, "RightBtn": {"$obj": "RightBtn"},
        "UpBtn": {"$obj": "UpBtn"}, "DownBtn": {"$obj": "DownBtn"},
        "repeat_time": 0.2,
        "start_game_audio": {"$obj": "Sounds/Start#AudioSource"},
        "bg_game_audio": {"$obj": "Sounds/Music#AudioSource"},
        "gameover_game_audio": {"$obj": "Sounds/GameOver#AudioSource"},
        "win_game_audio": {"$obj": "Sounds/Win#AudioSource"},
        "move_game_audio": {"$obj": "Sounds/Move#AudioSource"},
        "message_alarm_audio": {"$obj": "Sounds/Alarm#AudioSource"},
    }
    root = obj("Atari_opened", comps=[
        {"$type": "SortingGroup", "_sortingLayerName": "Papers"},
        {"$type": "BoxCollider2D", "_size": [4.6, 3.4]},
        {"$type": "ItemComponent", "ItemName": "Atari", "Type": "None", "PersistentType": "Persistent"},
        # The console can be handed to an entrant who waits for it.
        {"$type": "TaskItem"},
        {"$type": "DraggableSound", "SoundType": "Metal"},
        game,
    ], children=[
        bar("Body", 0, 0, 4.6, 3.4, 0, GREY),
        bar("Screen", 0, screen_y, 2.8, 1.8, 1, SCREEN),
        obj("ScreenMask", (0, screen_y, 0), [{"$type": "SpriteMask", "_size": [2.8, 1.8]}]),
        obj("GameBorad", (0, BOARD_Y, 0)),
        masked(bar("Road", 0, lane_y(5.5), 2.8, 8 * LANE + 0.04, 2, ROAD)),
        obj("MainCar", (CAR_X, lane_y(5), -0.01),
            [sprite(WHITE, 5, [0.85, 0.15, 0.1, 1]),
             {"$type": "BoxCollider2D", "_size": [0.12, 0.1], "_isTrigger": True},
             {"$type": "MainCar", "racingGameManger": {"$obj": "#RacingGameManger"},
              "winLine": {"$obj": "CarsObstacle/WinLine"}}], scale=(0.9, 0.75, 1)),
        obj("CarsObstacle", children=blocks),
        *letters,
        button("CircleBtn", (1.5, -1.1), "button_round", 0.96),
        button("UpBtn", (-1.5, -0.72), "icon_arrow_up", 0.4),
        button("DownBtn", (-1.5, -1.48), "icon_arrow_down", 0.4),
        button("LeftBtn", (-1.88, -1.1), "icon_arrow_left", 0.4),
        button("RightBtn", (-1.12, -1.1), "icon_arrow_right", 0.4),
        obj("Sounds", children=[sound("Start", "success"), sound("Music", "music_room_finished", True),
                                sound("GameOver", "fail"), sound("Win", "success"), sound("Move", "click"),
                                sound("Alarm", "alarm", True)]),
    ], tag="draggable")
    del root["Transform"]
    write("Atari_opened", {"$prefab": "Atari_opened", "Root": root})

    small = obj("Atari_closed", comps=[
        {"$type": "SortingGroup", "_sortingLayerName": "Papers"},
        {"$type": "BoxCollider2D", "_size": [1.3, 1.0]},
        {"$type": "ItemComponent", "ItemName": "Atari", "Type": "None", "PersistentType": "Persistent"},
        {"$type": "TaskItem"},
        {"$type": "DraggableSound", "SoundType": "Metal"},
        {"$type": "SmallAtari", "GuideBorder": {"$obj": "Border"}},
    ], children=[
        bar("Border", 0, 0, 1.42, 1.12, 0, [1, 0.15, 0.1, 1]),
        bar("Body", 0, 0, 1.3, 1.0, 1, GREY),
        bar("Screen", 0, 0.12, 0.8, 0.5, 2, SCREEN),
    ], tag="draggable")
    del small["Transform"]
    write("Atari_closed", {"$prefab": "Atari_closed", "Root": small})


# ---------------------------------------------------------------- colour-code game
PEG_COLORS = {1: [0.95, 0.95, 0.95, 1], 2: [0.95, 0.85, 0.15, 1], 3: [0.2, 0.7, 0.25, 1],
              4: [0.85, 0.15, 0.1, 1], 5: [0.15, 0.35, 0.85, 1], 6: [0.08, 0.08, 0.08, 1]}
PEG_NAMES = {1: "white", 2: "yellow", 3: "green", 4: "red", 5: "blue", 6: "black"}
HOLE_Y = [2.692, 4.21292, 5.73345, 7.25145]


def colour_code():
    board = [bar("Wood", 12, 5.5, 24, 11, 0, WOOD, z=0.5)]
    holes = []
    for r in range(7):
        for k in range(4):
            holes.append(obj(f"Hole{r}{k}", (22.22 - 2 * r, HOLE_Y[k], 0.4), [sprite(DOT, 1, DARK)],
                             scale=(2, 2, 1)))
    keys_b, keys_w = [], []
    for r in range(7):
        for s in range(4):
            pos = (22.2 - 2 * r + (0.3 if s % 2 else -0.3), 1.3 + (-0.3 if s // 2 else 0.3), 0.3)
            keys_b.append(obj(f"b{r}{s}", pos, [sprite(PEG, 3, [0.05, 0.05, 0.05, 1])], active=True))
            keys_w.append(obj(f"w{r}{s}", pos, [sprite(PEG, 3, [1, 1, 1, 1])], active=True))
    supply = []
    for c in range(1, 7):
        for i in range(7):
            supply.append(obj(f"Peg{c}_{i}", (21 - 1.5 * (c - 1), 9, -0.5),
                              [sprite(PEG, 5, PEG_COLORS[c]), {"$type": "BoxCollider", "_size": [0.36, 0.36, 0.2]}],
                              scale=(2.8, 2.8, 3), tag=str(c)))
    code = [obj(f"Code{c}", (1.55, 1.0, -0.5), [sprite(PEG, 5, PEG_COLORS[c])], scale=(2.8, 2.8, 1))
            for c in range(1, 7)]
    game = {"$type": "Mange", "parent": {"$obj": ""}, "camera_for_raycasting": {"$obj": "Camera#Camera"},
            "blackHelpers": [{"$obj": f"Keys/b{r}{s}"} for r in range(7) for s in range(4)],
            "whiteHelpers": [{"$obj": f"Keys/w{r}{s}"} for r in range(7) for s in range(4)]}
    for c in range(1, 7):
        game[PEG_NAMES[c]] = {"$obj": f"Code/Code{c}"}
    root = obj("ColourCodeGame", comps=[game], children=[
        obj("Camera", (12, 5.5, -10), [{"$type": "Camera", "_orthographicSize": 6.8}], tag="MainCamera"),
        obj("Board", children=board + holes),
        obj("Keys", children=keys_b + keys_w),
        obj("Supply", children=supply),
        obj("Code", children=code),
        bar("CodeCover", 1.55, 5.0, 1.4, 6.4, 20, DARK, z=-1.5),
    ])
    del root["Transform"]
    write("ColourCodeGame", {"$prefab": "ColourCodeGame", "Root": root})


# ---------------------------------------------------------------- slide-maze prototype level
def cell(name, x, y, color, tag=None, trigger=False, size=1.0):
    # The collider is scaled with the square sprite (0.16 units wide) up to one cell.
    box = {"$type": "BoxCollider", "_size": [size * 0.16, size * 0.16, 1]}
    if trigger:
        box["_isTrigger"] = True
    return obj(name, (x, y, 0), [sprite(WHITE, 1, color, layer="Default"), box], scale=(1 / 0.16, 1 / 0.16, 1),
               tag=tag)


def slide_maze():
    stone = [0.4, 0.4, 0.45, 1]
    walls = []
    for x in range(10):
        walls += [cell(f"Wall{x}_0", x, 0, stone), cell(f"Wall{x}_6", x, 6, stone)]
    for y in range(1, 6):
        walls += [cell(f"Wall0_{y}", 0, y, stone), cell(f"Wall9_{y}", 9, y, stone)]
    level = obj("Level", children=walls + [
        cell("Exit", 8, 5, [0.3, 0.8, 0.3, 1], tag="Finish"),
        cell("Spikes", 8, 1, [0.8, 0.2, 0.2, 1], tag="sharp"),
    ])
    charactor = obj("Charactor", (1, 1, 0), [
        sprite(DOT, 3, [0.95, 0.8, 0.2, 1], layer="Default"),
        {"$type": "BoxCollider", "_size": [0.9 / 2.8, 0.9 / 2.8, 0.9], "_isTrigger": True},
        {"$type": "Manage", "gameBoard": {"$obj": "GameBoard"}, "Level": {"$obj": "Level"},
         "myCamera": {"$obj": "Camera"}, "charactor": {"$obj": "Charactor"}},
    ], scale=(2.8, 2.8, 1))
    parts = ["up", "down", "right", "left", "ul", "ur", "dl", "dr"]
    bubble = obj("Bubble", (14, 3, 0), [dict({"$type": "Bubble"}, **{p: {"$obj": f"Bubble/{p}"} for p in parts})],
                 [obj(p, (0, 0, 0), [sprite(DOT, 2, [0.5, 0.8, 1, 1], layer="Default")]) for p in parts])
    trap = obj("Trap", (5, 3, 0), [
        {"$type": "BoxCollider", "_size": [3, 3, 0.5], "_isTrigger": True},
        {"$type": "HitSlowSharp", "manage": {"$obj": "Charactor#Manage"}, "slowKnife": {"$obj": "Trap/Knife"},
         "slowSharp": {"$obj": "Trap/Sharp"}},
    ], [cell("Sharp", 0, 0, [0.6, 0.1, 0.1, 1], tag="sharp", size=0.5),
        obj("Knife", (0, 0, 0), [sprite(WHITE, 2, [0.8, 0.8, 0.85, 1], layer="Default")], scale=(4, 1.5, 1))])
    thrower = obj("Thrower", (12, 5, 0), [
        sprite(WHITE, 1, [0.3, 0.2, 0.1, 1], layer="Default"),
        {"$type": "KnifeThrow", "manage": {"$obj": "Charactor#Manage"}, "knifeT": {"$obj": "ThrownKnife"},
         "left": True},
    ], scale=(1 / 0.16, 1 / 0.16, 1), tag="gun")
    root = obj("SlideMaze", children=[
        obj("Camera", (8, 3, -10), [{"$type": "Camera", "_orthographicSize": 6}], tag="MainCamera"),
        obj("GameBoard", (0, 0, 0)),
        level, charactor, bubble, trap, thrower,
        obj("ThrownKnife", (12, 5, 0), [sprite(WHITE, 2, [0.8, 0.8, 0.85, 1], layer="Default")],
            scale=(4, 1.5, 1), active=False),
        cell("Block", 16, 0, stone, tag=None),
        obj("Hitter", (30, -3, 0), [sprite(WHITE, 1, [0.7, 0.3, 0.1, 1], layer="Default"),
                                    {"$type": "BoxCollider", "_size": [0.16, 0.16, 1], "_isTrigger": True},
                                    {"$type": "MoveHitter", "speed": 0.25}], scale=(1 / 0.16, 1 / 0.16, 1)),
    ])
    for c in root["Children"]:
        if c["Name"] == "Block":
            c["Components"].append({"$type": "BlockMover", "speed": 0.5, "up": True})
    del root["Transform"]
    write("SlideMaze", {"$prefab": "SlideMaze", "Root": root})


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    morris_board()
    morris_entrant()
    console()
    colour_code()
    slide_maze()
