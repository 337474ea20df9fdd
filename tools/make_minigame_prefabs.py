#!/usr/bin/env python3
"""Writes the side games' prefabs under resources/prefabs/minigames/ (run from the repository root).

The morris board has 24 points, 24 guide markers and 18 pieces, the colour-code board 56 key pegs: laid out
here by numbers rather than by hand. Plain engine shapes (the interface sheet's white square and dots, tinted)
stand in for art. A run rewrites identical files.
"""

import json
import os

OUT = os.path.join("resources", "prefabs", "minigames")
WHITE = {"$ref": "sprites/ui#white"}  # 0.16 units square
DOT = {"$ref": "sprites/ui#dot_blue"}  # 0.36 units round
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


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    morris_board()
    morris_entrant()
