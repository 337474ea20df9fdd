#!/usr/bin/python3
"""Writes the interrogation room: its scene (resources/scenes/Room2Scene.json), its prefabs
(resources/prefabs/interrogation/) and its content (resources/data/interrogation/); its texts are in the general
text tables. Run from the repository root; a second run rewrites identical files."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from room2_texts import DESCRIPTIONS, LANGS  # noqa: E402

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = [
    "resources/scenes/Room2Scene.json",
    "resources/prefabs/interrogation/*.json",
    "resources/data/interrogation/*.json",
]

LANGUAGE_TYPES = {"en": 0, "ar": 1, "ru": 2, "de": 3, "es": 4, "ja": 5, "pl": 6, "fr": 7, "pt": 8, "id": 9,
                  "vi": 10, "fa": 100}
INK = [0.12, 0.1, 0.08, 1]
PAPER = [0.93, 0.9, 0.8, 1]


def write_prefab(path, root):
    write(path, {"$prefab": root["Name"], "Root": root})


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


def ref(asset):
    return {"$ref": asset}


def obj(path):
    return {"$obj": path}


def node(name, components=(), children=(), pos=None, scale=None, tag=None, active=None):
    n = {"Name": name}
    if tag:
        n["Tag"] = tag
    if active is not None:
        n["Active"] = active
    if pos is not None or scale is not None:
        n["Transform"] = {}
        if pos is not None:
            n["Transform"]["Position"] = list(pos)
        if scale is not None:
            n["Transform"]["Scale"] = list(scale)
    if components:
        n["Components"] = list(components)
    if children:
        n["Children"] = list(children)
    return n


def rect_sprite(size, color, order=0):
    return {"$type": "SpriteRenderer", "_sprite": ref("sprites/booth#pixel"), "_drawMode": "Sliced",
            "_size": list(size), "_color": color, "_sortingOrder": order}


def sprite(name, color=None, order=0):
    s = {"$type": "SpriteRenderer", "_sprite": ref("sprites/" + name), "_sortingOrder": order}
    if color:
        s["_color"] = color
    return s


def box(w, h):
    return {"$type": "BoxCollider2D", "_size": [w, h]}


def wtext(size, font, text="", color=INK, horizontal="Center", vertical="Middle", order=5, bold=False):
    return {"$type": "WorldTextRenderer", "_sortingOrder": order,
            "_settings": {"text": text, "fontSize": font, "color": color, "size": list(size), "bold": bold,
                          "horizontal": horizontal, "vertical": vertical}}


def keyed(key):
    return {"$type": "TextView", "_key": key}


def sound(name, data, loop=False):
    return node(name, [{"$type": "AudioSource", "_loop": loop}, {"$type": "SoundObject", "_soundData": ref("data/sound/" + data)}])


def rt(anchor, pos, size, pivot=None):
    r = {"$type": "RectTransform", "_anchorMin": list(anchor), "_anchorMax": list(anchor),
         "_anchoredPosition": list(pos), "_sizeDelta": list(size)}
    if pivot:
        r["_pivot"] = list(pivot)
    return r


def ui_text(text="", size=28, color=(1, 1, 1, 1)):
    return {"$type": "UIText", "text": text, "fontSize": size, "color": list(color), "horizontalAlignment": "Center",
            "verticalAlignment": "Middle", "raycastTarget": False}


def conversation(lines, initial=0.3):
    return {"$asset": "ConversationMessageList", "InitialDelay": initial, "ClockType": 2,
            "List": [{"MainStoryName": -4, "MessageKey": k, "Delay": 1.0} for k in lines]}


# ---------------------------------------------------------------- content

CONVERSATIONS = {
    "Where": ["AccusedDoc/chat/inspector_where", "AccusedDoc/chat/where_entrant"],
    "Who": ["AccusedDoc/chat/inspector_who", "AccusedDoc/chat/who_entrant"],
    "Threat": ["AccusedDoc/chat/inspector_threat", "AccusedDoc/chat/threat_entrant"],
    "Secret": ["AccusedDoc/chat/inspector_secret", "AccusedDoc/chat/secret_entrant"],
    "Photo": ["AccusedDoc/chat/inspector_photo", "AccusedDoc/chat/photo_entrant"],
    "Ticket": ["AccusedDoc/chat/inspector_ticket", "AccusedDoc/chat/ticket_entrant"],
    "Final": ["AccusedDoc/chat/inspector_final", "AccusedDoc/chat/final_entrant"],
    # What is said when the inspector looks up at the accused without a question: in turn, then at random.
    "LookUp1": ["AccusedDoc/chat/inspector_look_1", "AccusedDoc/chat/look_1_entrant"],
    "LookUp2": ["AccusedDoc/chat/inspector_look_2", "AccusedDoc/chat/look_2_entrant"],
    "LookUp3": ["AccusedDoc/chat/inspector_look_3", "AccusedDoc/chat/look_3_entrant"],
}
LOOK_UP_TALKS = ["LookUp1", "LookUp2", "LookUp3"]

# name, display name, look, time in minutes, confidential, special title
PROJECTS = [
    ("BridgeFire", [
        ("TomasVerin", "Tomas Verin", ("bodies_male#body_male_uniform_soldier", "faces#head_square_fair", "hair#hair_short_brown"), 3, False, False),
        ("IlkaMorrow", "Ilka Morrow", ("bodies_female#body_female_coat_brown", "faces#head_heart_light", "hair#hair_bob_red"), 3, True, False),
        ("DarioSlavec", "Dario Slavec", ("bodies_male#body_male_vest_worker", "faces#head_long_tan", "hair#hair_buzz_black"), 3, False, True),
    ]),
    ("PrintingPress", [
        ("NadiaOrsk", "Nadia Orsk", ("bodies_female#body_female_sweater_teal", "faces#head_soft_fair", "hair#hair_bun_blonde"), 4, True, False),
        ("PavelKruger", "Pavel Kruger", ("bodies_male#body_male_jacket_black", "faces#head_oval_brown", "hair#hair_curly_black"), 4, False, False),
    ]),
]
DETAILS = {  # colaborators, height, weight, hair, skin, id
    "TomasVerin": ("None known", 181, 84, "Brown", "Fair", "BR-4471-09"),
    "IlkaMorrow": ("Tomas Verin", 165, 58, "Red", "Light", "FR-1180-22"),
    "DarioSlavec": ("Unknown buyer", 176, 92, "Black", "Tan", "WL-3002-71"),
    "NadiaOrsk": ("Pavel Kruger", 170, 61, "Blonde", "Fair", "PR-0912-35"),
    "PavelKruger": ("Nadia Orsk", 184, 77, "Black", "Brown", "CR-5521-48"),
}


def accused_look(parts):
    body, head, hair = parts
    female = body.startswith("bodies_female")
    head_y = 2.78 if female else 3.0
    skin = head.split("_")[-1]
    return node("Look", [], [
        node("Body", [sprite(body, order=2)]),
        node("Head", [], [
            node("Neck", [sprite("faces#neck_" + skin, order=1)]),
            node("Face", [sprite(head, order=3)]),
            node("Eyes", [sprite("faces#eyes_dot", order=5)]),
            node("Nose", [sprite("faces#nose_button", order=7)]),
            node("Mouth", [sprite("faces#mouth_neutral", order=8)]),
            node("Hair", [sprite(hair, order=10)]),
        ], pos=(0, head_y, 0)),
    ])


def answer(key, news, later=None):
    a = {"AnswerKey": key, "NewspaperTextKey": news}
    if later:
        a["HasEffectOn2DayLater"] = True
        a["NewspaperTextKey2DayLater"] = later
    return a


QUESTIONS = [
    {"QuestionKey": "AccusedDoc/q/verdict", "IsNewspaperTitle": True, "AnswerList": [
        answer("AccusedDoc/a/involved", "AccusedDoc/news/title_guilty"),
        answer("AccusedDoc/a/innocent", "AccusedDoc/news/title_released"),
        answer("AccusedDoc/a/unsure", "AccusedDoc/news/title_open")]},
    {"QuestionKey": "AccusedDoc/q/motive", "HasNewspaperQuestionKey": True,
     "NewspaperQuestionKey": "AccusedDoc/news/motive_intro", "AnswerList": [
        answer("AccusedDoc/a/money", "AccusedDoc/news/motive_money", "AccusedDoc/news/later_arrests"),
        answer("AccusedDoc/a/politics", "AccusedDoc/news/motive_politics", "AccusedDoc/news/later_protest"),
        answer("AccusedDoc/a/fear", "AccusedDoc/news/motive_fear")]},
]


def write_content(root):
    data = root + "/resources/data/interrogation"
    prefabs = root + "/resources/prefabs/interrogation"
    for name, lines in CONVERSATIONS.items():
        write(f"{data}/conversations/{name}.json", conversation(lines))
    write(f"{data}/CurrentProjectIndex.json", {"$asset": "IntVariable", "Value": 0})
    write(f"{data}/CurrentAccusedPersonIndex.json", {"$asset": "IntVariable", "Value": 0})
    write(f"{data}/events/TimeFinished.json", {"$asset": "GameEvent"})
    write(f"{data}/events/ItemsChanged.json", {"$asset": "ItemsChangedGameEvent"})
    projects = []
    for project, people in PROJECTS:
        refs = []
        for ident, display, look, minutes, confidential, special in people:
            write_prefab(f"{prefabs}/accused/{ident}.json", accused_look(look))
            col, height, weight, hair, skin, idn = DETAILS[ident]
            record = {
                "$asset": "AccusedDocData", "PictureOnDoc": ref(f"prefabs/interrogation/accused/{ident}"),
                "BulbDistance": 0.2, "Name": display, "IsConfidential": confidential, "Colabrators": col,
                "Height": height, "Weight": weight, "HairColor": hair, "SkinColor": skin, "IDNumber": idn,
                "Description": {"LanguageStringList": [
                    {"Language": LANGUAGE_TYPES[l], "String": DESCRIPTIONS[ident][i]} for i, l in enumerate(LANGS)]},
                "ChargedWithPagesTemplate": {"LanguageTemplateList": [
                    {"Language": LANGUAGE_TYPES[l], "Template": ref("prefabs/interrogation/ChargedWithPages")}
                    for l in LANGS]},
                "ItemTemplateList": [ref("prefabs/interrogation/items/Photo")],
                "QuestionList": QUESTIONS,
                "FinalConversation": ref("data/interrogation/conversations/Final"),
                "TimeInMinutes": minutes,
            }
            if special:
                record["HasSpecialNewspaperTitle"] = True
                record["SpecialNewspaperTitle"] = "AccusedDoc/news/special_title"
            write(f"{data}/accused/{ident}.json", record)
            refs.append(ref(f"data/interrogation/accused/{ident}"))
        write(f"{data}/projects/{project}.json",
              {"$asset": "InterrogationProjectData", "ProjectName": project, "AccusedDocDataList": refs})
        projects.append(ref(f"data/interrogation/projects/{project}"))
    write(f"{data}/AllInterrogationProjectData.json",
          {"$asset": "AllInterrogationProjectData", "InterrogationProjectDataList": projects})


# ---------------------------------------------------------------- prefabs

def red_line():
    return node("RedLine", [rect_sprite((1.65, 0.05), [0.8, 0.1, 0.1, 1], order=6)], pos=(0, 0, -0.01))


def question_line(name, key, y, conversation_name, qtype=0, extra=None, active=True):
    q = {"$type": "AccussedDocPageQuestion", "QuestionType": qtype,
         "_firstConversation": ref(f"data/interrogation/conversations/{conversation_name}"),
         "_redLine": obj(f"PageRoot/{extra['page']}/{name}/RedLine")}
    q.update(extra.get("fields", {}))
    return node(name, [wtext((4.2, 0.45), 0.22, horizontal="Left"), keyed(key), box(4.2, 0.45), q],
                [red_line()], pos=(0, y, -0.02), active=active)


def write_prefabs(root):
    prefabs = root + "/resources/prefabs/interrogation"
    # The dossier's first page.
    write_prefab(f"{prefabs}/DossierFirstPage.json", node("FirstPage", [
        {"$type": "AccusedDocPageView", "_accusedDocPageType": 0, "_mask": obj("PhotoFrame/Mask"),
         "_localScale": [0.27, 0.27, 0.27], "_confidentalSealList": [obj("SealA"), obj("SealB")],
         "_name": obj("Name#WorldTextRenderer"), "_colabrators": obj("Colabrators#WorldTextRenderer"),
         "_description": obj("Description#WorldTextRenderer"), "ApearanceInfo": obj("Appearance#WorldTextRenderer"),
         "_idNember": obj("IdNumber#WorldTextRenderer")}], [
        node("PhotoFrame", [rect_sprite((1.6, 2.0), [0.75, 0.72, 0.65, 1], order=1)], [
            node("Mask", [{"$type": "SpriteMask", "_size": [1.5, 1.9]}])], pos=(-1.3, 1.9, -0.01)),
        node("Name", [wtext((2.4, 0.7), 0.2, horizontal="Left", vertical="Top")], pos=(1.1, 2.5, -0.01)),
        node("IdNumber", [wtext((2.4, 0.4), 0.17, horizontal="Left")], pos=(1.1, 1.8, -0.01)),
        node("Colabrators", [wtext((2.4, 0.7), 0.17, horizontal="Left", vertical="Top")], pos=(1.1, 1.3, -0.01)),
        node("Appearance", [wtext((4.4, 1.1), 0.17, horizontal="Left", vertical="Top")], pos=(0, 0.2, -0.01)),
        node("Description", [wtext((4.4, 1.2), 0.17, horizontal="Left", vertical="Top")], pos=(0, -1.1, -0.01)),
        node("SealA", [rect_sprite((1.2, 0.4), [0.75, 0.1, 0.1, 0.8], order=7)], pos=(1.2, -2.3, -0.02), active=False),
        node("SealB", [rect_sprite((0.5, 0.5), [0.75, 0.1, 0.1, 0.8], order=7)], pos=(-1.6, -2.4, -0.02), active=False),
    ]))
    # The charged-with pages: a title page, the charges with their question lines, the evidence.
    charges = {"page": "ChargesPage"}
    lines = [
        question_line("WhereLine", "AccusedDoc/line/where", 1.3, "Where", 0, {"page": "ChargesPage", "fields": {
            "_unlockQuestionList": [obj("PageRoot/ChargesPage/WhoLine")]}}),
        question_line("WhoLine", "AccusedDoc/line/who", 0.6, "Who", 0, {"page": "ChargesPage", "fields": {
            "_unlockTitleList": [obj("PageRoot/TitlePage/EvidenceTitle")],
            "_unlockSectionList": [obj("PageRoot/EvidencePage/EvidenceText")]}}, active=False),
        question_line("ThreatLine", "AccusedDoc/line/threat", -0.1, "Threat", 2, charges),
        question_line("SecretLine", "AccusedDoc/line/secret", -0.8, "Secret", 1, {"page": "ChargesPage", "fields": {
            "_fatherQuestion": obj("PageRoot/ChargesPage/WhoLine#AccussedDocPageQuestion")}}, active=False),
    ]
    title = lambda name, key, y: node(name, [wtext((3.6, 0.5), 0.26, bold=True), keyed(key), box(3.6, 0.5)],
                                      pos=(0, y, -0.02))
    write_prefab(f"{prefabs}/ChargedWithPages.json", node("ChargedWithPages", [
        {"$type": "ChargeWithPagesEventController", "_titlePageView": obj("PageRoot/TitlePage#AccusedDocPageView"),
         "PageRoot": obj("PageRoot")}], [
        node("PageRoot", [], [
            node("TitlePage", [{"$type": "AccusedDocPageView", "_accusedDocPageType": 1, "_titleList": [
                {"Title": obj("PageRoot/TitlePage/ChargesTitle"), "RelatedPage": obj("PageRoot/ChargesPage"),
                 "IsActiveFirst": True},
                {"Title": obj("PageRoot/TitlePage/EvidenceTitle"), "RelatedPage": obj("PageRoot/EvidencePage"),
                 "IsActiveFirst": False}]}], [
                title("ChargesTitle", "AccusedDoc/title/charges", 1.0),
                title("EvidenceTitle", "AccusedDoc/title/evidence", 0.2)]),
            node("ChargesPage", [], [
                node("ChargesText", [wtext((4.2, 0.9), 0.18, horizontal="Left", vertical="Top"),
                                     keyed("AccusedDoc/section/charges")], pos=(0, 2.4, -0.02))] + lines),
            node("EvidencePage", [], [
                node("EvidenceText", [wtext((4.2, 1.2), 0.18, horizontal="Left", vertical="Top"),
                                      keyed("AccusedDoc/section/evidence"), {
                    "$type": "DocTextLinkHandler", "_handCursorTexture": "sprites/ui#cursor_hand",
                    "_conversationList": [ref("data/interrogation/conversations/Ticket")]}],
                     pos=(0, 2.2, -0.02), active=False)]),
        ])]))
    # A clipboard question page and the approval page: drawn over the clipboard's sheet (order 31), under its
    # arrow and paging buttons (38).
    rows = [node(f"Row{j}", [box(4.2, 0.55)], [
        node("Label", [wtext((3.7, 0.5), 0.2, horizontal="Left", order=33), keyed("AccusedDoc/a/unsure")],
             pos=(0.2, 0, -0.01)),
        node("Circle", [rect_sprite((0.32, 0.32), [0.1, 0.3, 0.8, 1], order=34)], pos=(-1.9, 0, -0.02),
             active=False)], pos=(0, -0.35 - 0.65 * j, -0.02)) for j in range(4)]
    write_prefab(f"{prefabs}/ClipboardQuestionPage.json", node("QuestionPage", [
        {"$type": "QPageView", "_question": obj("Question#TextView"),
         "_answerList": [obj(f"Answers/Row{j}/Label#TextView") for j in range(4)], "_answerParent": obj("Answers"),
         "_collider2dArray": [obj(f"Answers/Row{j}#BoxCollider2D") for j in range(4)],
         "_circleArray": [obj(f"Answers/Row{j}/Circle") for j in range(4)],
         "_answerButtonSound": obj("AnswerSound#SoundObject")}], [
        node("Question", [wtext((4.4, 1.4), 0.24, horizontal="Left", vertical="Top", bold=True, order=33),
                          keyed("AccusedDoc/q/verdict")],
             pos=(0, 2.2, -0.02)),
        node("Answers", [], rows, pos=(0, 1.0, 0)),
        sound("AnswerSound", "Click")]))
    write_prefab(f"{prefabs}/ClipboardApprovePage.json", node("ApprovePage", [
        {"$type": "ApproveStamp", "_approveButton": obj("Stamp/Body"), "_approveTopButton": obj("Stamp/Top"),
         "_approveFrameButton": obj("Stamp/Frame"), "_stampOnPaper": obj("Mark"),
         "_stampPressedSound": obj("PressSound#SoundObject"), "_stampUpSound": obj("UpSound#SoundObject")}], [
        node("Text", [wtext((4.2, 1.0), 0.22, order=33), keyed("AccusedDoc/ui/approve_page")], pos=(0, 2.0, -0.02)),
        node("Mark", [sprite("stamps#mark_approved", order=34)], pos=(0, -1.2, -0.02), active=False),
        node("Stamp", [], [
            node("Frame", [rect_sprite((1.8, 0.3), [0.5, 0.5, 0.5, 0.6], order=35)], pos=(0, -0.35, -0.03)),
            node("Body", [sprite("booth#stamp_approve", [0.5, 0.5, 0.5, 0.6], order=36), box(1.6, 1.3)],
                 pos=(0, -0.193, -0.04)),
            node("Top", [sprite("booth#stamp_approve_top", [0.5, 0.5, 0.5, 0.6], order=37)], pos=(0, 0.012, -0.05)),
        ], pos=(0, 0.2, 0)),
        sound("PressSound", "StampThud"), sound("UpSound", "StampUp")]))
    # A desk item the accused can be asked about.
    write_prefab(f"{prefabs}/items/Photo.json", node("Photo", [
        sprite("items#photo_open", order=3), box(1.6, 1.3), {"$type": "DraggableSound", "SoundType": 1},
        {"$type": "ItemQuestion", "_firstConversation": ref("data/interrogation/conversations/Photo")}],
        tag="draggable"))
    # Board pictures.
    write_prefab(f"{prefabs}/ChoosablePicture.json", node("ChoosablePicture", [
        rect_sprite((0.62, 0.8), [0.85, 0.82, 0.74, 1], order=20), box(0.62, 0.8),
        {"$type": "ChoosablePicture", "_stickerName": obj("Sticker#WorldTextRenderer"), "_mask": obj("Frame/Mask"),
         "_fram": obj("Frame"), "_localScale": [0.1, 0.1, 1]}], [
        node("Frame", [rect_sprite((0.5, 0.56), [0.3, 0.28, 0.25, 1], order=21)], [
            node("Mask", [{"$type": "SpriteMask", "_size": [0.46, 0.52]}])], pos=(0, 0.08, -0.01)),
        node("Sticker", [wtext((0.6, 0.16), 0.07, order=23)], pos=(0, -0.3, -0.02))]))
    picture_common = {"_choosablePictureTemplate": ref("prefabs/interrogation/ChoosablePicture"),
                      "_choosablePictureParent": obj("Row"), "_mask": obj("Frame/Mask"), "_frame": obj("Frame"),
                      "_localScale": [0.16, 0.16, 1]}
    slot = dict({"$type": "PictureOnBoard", "_stickerList": [obj("StickerA"), obj("StickerB")]}, **picture_common)
    write_prefab(f"{prefabs}/PictureOnBoard.json", node("PictureOnBoard", [slot], [
        node("Frame", [rect_sprite((0.9, 1.1), [0.95, 0.94, 0.9, 1], order=10), box(0.9, 1.1)], [
            node("Mask", [{"$type": "SpriteMask", "_size": [0.8, 0.9]}])], pos=(0, 0, -0.01)),
        node("Row", [], pos=(0, -1.0, -0.1)),
        node("StickerA", [rect_sprite((0.8, 0.2), [0.95, 0.85, 0.4, 1], order=12)], [
            node("Label", [wtext((0.78, 0.18), 0.08, order=13)], pos=(0, 0, -0.01))], pos=(0, -0.62, -0.02),
             active=False),
        node("StickerB", [rect_sprite((0.8, 0.2), [0.6, 0.85, 0.95, 1], order=12)], [
            node("Label", [wtext((0.78, 0.18), 0.08, order=13)], pos=(0, 0, -0.01))], pos=(0, 0.62, -0.02),
             active=False)]))


# ---------------------------------------------------------------- the scene

def board(projects):
    x0 = 40
    slots = [[(x0 - 2.5 + 1.6 * i, 1.6) for i in range(3)], [(x0 - 1.7 + 1.6 * i, -0.4) for i in range(2)]]
    groups = []
    content = [node("Cork", [rect_sprite((24, 12), [0.55, 0.4, 0.25, 1], order=0), box(24, 12)],
                    pos=(0, 0, 0.5), tag="draggable_board")]
    for k, group in enumerate(slots):
        names = []
        for i, (x, y) in enumerate(group):
            n = f"Group{k}Slot{i}"
            names.append(obj(f"Board/Content/{n}#PictureOnBoard"))
            content.append({"$instance": "prefabs/interrogation/PictureOnBoard", "Name": n,
                            "Transform": {"Position": [x - x0, y, 0]}})
        groups.append({"PictureOnBoardList": names})
    content.append(node("Newspaper", [rect_sprite((2.4, 3.0), PAPER, order=5), {
        "$type": "Newspaper", "_title": obj("Board/Content/Newspaper/Title#WorldTextRenderer"),
        "_description": obj("Board/Content/Newspaper/Body#WorldTextRenderer"),
        "_firstDayTitleKey": "AccusedDoc/news/first_title",
        "_firstDayDescriptionKeyList": ["AccusedDoc/news/first_body"]}], [
        node("Title", [wtext((2.2, 0.6), 0.14, bold=True, vertical="Top")], pos=(0, 1.1, -0.01)),
        node("Body", [wtext((2.2, 2.0), 0.09, horizontal="Left", vertical="Top")], pos=(0, -0.3, -0.01))],
        pos=(3.6, 0.6, -0.05)))
    nexts = []
    for k in range(len(projects)):
        n = f"NextAccused{k}"
        nexts.append(obj(f"Board/Content/{n}#NextAccusedPicture"))
        content.append(node(n, [dict({"$type": "NextAccusedPicture", "_main2Scene": ref("data/core/GameSceneData"),
                                      "_finishButton": obj(f"Board/Content/{n}/Finish"),
                                      "_nextDayPoint2": obj(f"Board/Content/{n}/NextDayPoint"),
                                      "_nextDay": obj(f"Board/Content/{n}/NextDay"),
                                      "_sticker": obj(f"Board/Content/{n}/Sticker#WorldTextRenderer"),
                                      "_yPad": 0.75}, **{key: (obj(f"Board/Content/{n}/{v['$obj']}")
                                                               if isinstance(v, dict) and "$obj" in v else v)
                                                         for key, v in {
            "_choosablePictureTemplate": ref("prefabs/interrogation/ChoosablePicture"),
            "_choosablePictureParent": obj("Row"), "_mask": obj("Frame/Mask"), "_frame": obj("Frame"),
            "_localScale": [0.16, 0.16, 1]}.items()})], [
            node("Frame", [rect_sprite((0.9, 1.1), [0.95, 0.94, 0.9, 1], order=30), box(0.9, 1.1)], [
                node("Mask", [{"$type": "SpriteMask", "_size": [0.8, 0.9]}])], pos=(0, 0, -0.01)),
            node("Row", [], pos=(0, 0, -0.1)),
            node("Sticker", [wtext((0.9, 0.2), 0.08, order=33)], pos=(0, -0.65, -0.02)),
            node("NextDay", [wtext((1.0, 0.2), 0.08, order=33), keyed("AccusedDoc/ui/next_accused")],
                 pos=(0, 0.7, -0.02)),
            node("NextDayPoint", [], pos=(0, 0.85, -0.02)),
            node("Finish", [rect_sprite((0.7, 0.26), [0.3, 0.6, 0.3, 1], order=34), box(0.7, 0.26)], [
                node("Label", [wtext((0.68, 0.24), 0.1, color=[1, 1, 1, 1], order=35), keyed("AccusedDoc/ui/finish")],
                     pos=(0, 0, -0.01))], pos=(3, 0.75, -0.03))], pos=(0, -3, -0.2)))
    return node("Board", [{
        "$type": "BoardController", "_pictureOnBoardGroupLists": groups, "_nextAccusedPictureList": nexts,
        "_choosablePictureParentLayer": obj("Board/Content/ChoosableLayer"), "_newspaper": obj("Board/Content/Newspaper#Newspaper"),
        "_sceneLoader": obj("SceneLoader#SceneLoader"), "_databaseSystem": ref("data/core/TextFileDatabaseSystem"),
        "_allInterrogationProjectData": ref("data/interrogation/AllInterrogationProjectData"),
        "_dayNumber": ref("data/core/DayNumber"), "_currentStoryLineIdx": ref("data/core/StoryLineIndex"),
        "_currentProjectIndex": ref("data/interrogation/CurrentProjectIndex"),
        "_currentAccusedPersonIndex": ref("data/interrogation/CurrentAccusedPersonIndex"),
        "_leftBoardViewPoint": obj("Board/Left"), "_rightBoardViewPoint": obj("Board/Right"),
        "_topBoardViewPoint": obj("Board/Top"), "_downBoardViewPoint": obj("Board/Down"),
        "_boardContent": obj("Board/Content"), "_chooseSound": obj("Board/ChooseSound#SoundObject")}], [
        node("Content", [], content + [node("ChoosableLayer", [], pos=(0, 0, -0.3))]),
        node("Left", [], pos=(-12, 0, 0)), node("Right", [], pos=(12, 0, 0)),
        node("Top", [], pos=(0, 6, 0)), node("Down", [], pos=(0, -6, 0)),
        node("FocusPoint", [], pos=(0, 0.8, 0)),
        sound("ChooseSound", "Click")], pos=(x0, 0, 0), active=False)


def training_regulations():
    """The training paper's regulation letter per 0-based day index. The room follows any played day, and the
    casual calendar is the longest (ten days), so its letters give every day index a page."""
    return [ref(f"data/desk/regulation/casual/Day{d:02d}") for d in range(1, 11)]


def button(name, anchor, pos, size, icon, method, active=True, label=None):
    comps = [rt(anchor, pos, size), {"$type": "Image", "sprite": "sprites/ui#" + icon},
             {"$type": "Button", "onClick": [{"$obj": "Canvas#Room2UIController", "Method": method}]}]
    children = []
    if label:
        children.append(node("Label", [rt((0.5, 0.5), (0, 0), size), ui_text(size=26), keyed(label)]))
    return node(name, comps, children, active=active)


# The room's chat bubbles: up to three at a time, the accused's from the left pool (right edge at x -1.23), the
# inspector's from the right pool (right edge at x 7.29), stacked down from y 4.6.
CHAT_POOL_SIZE = 4


def chat_bubble(name, who):
    parts = [node(part, [dict(sprite(f"ui#bubble_{who}_{part.lower()}", order=20), _drawMode="Sliced",
                              _size=[width, 0.88])])
             for part, width in (("Left", 0.5), ("Center", 1.0), ("Right", 0.5))]
    parts.append(node("Text", [wtext((2.91, 1.6), 0.24, horizontal="Left", order=21)]))
    return node(name, [], parts, active=False)


def chat():
    left = [f"Room/Chat/PoolLeft/Bubble{i}_L" for i in range(CHAT_POOL_SIZE)]
    return node("Chat", [{
        "$type": "ConversationSystem3D", "_maxMessagesWidth": 2.91, "_normalMessagesHeight": 0.88,
        "_leftMessagesTopRightPoint": [-1.23, 4], "_rightMessagesTopRightPoint": [7.29, 4],
        "_leftMessagesTopLeftPoint": [-7.29, 4], "_delayBetweenMessagesInSec": 1, "_delayBetweenLettersInSec": 0.02,
        "_maxMessagesInDialogue": 3, "_animationSpeed": 3,
        "_3DLayout": obj("Room/Chat/Bubbles#CustomVerticalLayoutGroup3D"), "_3DRootPanelTransform": obj("Room/Chat/Bubbles"),
        "_3DMessagePoolTransformRight": obj("Room/Chat/PoolRight"), "_3DMessagePoolTransformLeft": obj("Room/Chat/PoolLeft"),
        "_3DMessageBoxParentTransformLeftArray": [obj(p) for p in left],
        "_conversationList": [{"ConversationType": "FirstConversation", "ConversationMessageList": [
            ref(f"data/interrogation/conversations/{name}") for name in LOOK_UP_TALKS]}]}], [
        node("Bubbles", [{"$type": "CustomVerticalLayoutGroup3D", "_verticalSpacing": 0.15, "_verticalOffset": -4.6,
                          "_verticalOffset2": -4.2}], pos=(0, 0, -1)),
        node("PoolLeft", [], [chat_bubble(f"Bubble{i}_L", "entrant") for i in range(CHAT_POOL_SIZE)], pos=(0, 0, -1)),
        node("PoolRight", [], [chat_bubble(f"Bubble{i}_R", "inspector") for i in range(CHAT_POOL_SIZE)],
             pos=(0, 0, -1))])


def scene():
    ui = node("Canvas", [{"$type": "RectTransform"}, {"$type": "Canvas"}, {
        "$type": "Room2UIController", "_conversationSystem3D": obj("Room/Chat#ConversationSystem3D"),
        "_dialogueBoxTemplate": ref("prefabs/shell/DialogueBox"),
        "_persistentMusicManager": ref("prefabs/shell/PersistentMusicManager"),
        "_downButton": obj("Canvas/Down#Image"), "_upButton": obj("Canvas/Up#Image"),
        "_backFocusButton": obj("Canvas/BackFocus#Image"), "_finishInterrogationButton": obj("Canvas/Finish#Image"),
        "_skipButton": obj("Canvas/Skip#Image"),
        "_notifePanelList": [obj(f"Canvas/Notify{i}#RectTransform") for i in range(3)],
        "_newQuestionKey": "AccusedDoc/notify/new_question", "_newSectionKey": "AccusedDoc/notify/new_section",
        "_newTitleKey": "AccusedDoc/notify/new_title", "_newAccusedKey": "AccusedDoc/notify/new_accused",
        "_unlockNotifeSound": obj("Canvas/NotifySound#SoundObject"), "_blackScreen": obj("Canvas/BlackScreen#Image"),
        "_chatViewAnchor": obj("Main Camera/ChatView"), "_lookUpConversationType": "FirstConversation"}], [
        node("TimeBG", [rt((0.5, 1), (0, -40), (180, 60)), {"$type": "Image", "color": [0, 0, 0, 0.6],
                                                           "raycastTarget": False}], [
            node("TimeText", [rt((0.5, 0.5), (0, 0), (180, 60)), ui_text("00:00", 40)])]),
        button("Down", (0.5, 0), (0, 60), (90, 90), "icon_arrow_down", "DownButtonClicked"),
        button("Up", (0.5, 1), (0, -120), (90, 90), "icon_arrow_up", "UpButtonClicked", active=False),
        button("BackFocus", (0, 1), (70, -70), (90, 90), "icon_back", "UpButtonClicked", active=False),
        button("Finish", (1, 0), (-130, 60), (220, 80), "button_green", "FinishInterrogationClicked", active=False,
               label="AccusedDoc/ui/finish"),
        button("Skip", (1, 0), (-130, 60), (220, 80), "button_grey", "SkipButtonClicked",
               label="AccusedDoc/ui/skip"),
    ] + [node(f"Notify{i}", [rt((1, 1), (300, -150 - 70 * i), (300, 60), pivot=(1, 0.5)),
                             {"$type": "Image", "color": [0.1, 0.1, 0.1, 0.85], "raycastTarget": False}], [
        node("Label", [rt((0.5, 0.5), (0, 0), (290, 56)), ui_text(size=26), keyed("AccusedDoc/notify/new_question")])])
         for i in range(3)] + [
        node("BlackScreen", [rt((0.5, 0.5), (0, 0), (4000, 4000)), {"$type": "Image", "color": [0, 0, 0, 0],
                                                                     "raycastTarget": False}], active=False),
        sound("NotifySound", "Pop")])
    # The back-focus button lowers the clipboard again.
    ui["Children"][3]["Components"][2]["onClick"] = [{"$obj": "Desk/Clipboard#Room2Clipboard", "Method": "Close"}]

    room = node("Room", [], [
        node("Wall", [rect_sprite((20, 10), [0.22, 0.22, 0.24, 1], order=-10)], pos=(0, 0, 5)),
        node("Lamp", [sprite("booth#lamp_on", order=2)], pos=(0, 4.3, 1)),
        node("Table", [rect_sprite((9, 1.6), [0.35, 0.25, 0.18, 1], order=3)], pos=(0, -4.2, 0.5)),
        node("Upside", [{"$type": "Upside", "_characterRoot": obj("Room/Upside/CharacterRoot"), "_charPadY": 1.4}],
             [node("CharacterRoot", [])]),
        chat(),
    ])

    dossier = node("Dossier", [rect_sprite((5, 6.6), PAPER, order=1), box(5, 6.6),
                               {"$type": "DraggableSound", "SoundType": 1}, {
        "$type": "AccusedDoc", "_pageRoot": obj("Desk/Dossier/Pages"), "_testPageList": [obj("Desk/Dossier/Pages/Placeholder")],
        "_prevPageButton": obj("Desk/Dossier/Prev"), "_nextPageButton": obj("Desk/Dossier/Next"),
        "_checkAllProgress": obj("Desk/Dossier/Start"), "_pageNumberTextMesh": obj("Desk/Dossier/PageNumber#WorldTextRenderer"),
        "_firstPageTemplate": ref("prefabs/interrogation/DossierFirstPage"),
        "_nextPageSound": obj("Desk/Dossier/PageSound#SoundObject"),
        "_startTimeSound": obj("Desk/Dossier/StartSound#SoundObject")}], [
        node("Pages", [], [node("Placeholder", [])], pos=(0, 0, -0.01)),
        node("Prev", [sprite("ui#icon_arrow_left", order=8), box(0.8, 0.8)], pos=(-2.0, -2.9, -0.05), scale=(0.6, 0.6, 1)),
        node("Next", [sprite("ui#icon_arrow_right", order=8), box(0.8, 0.8)], pos=(2.0, -2.9, -0.05), scale=(0.6, 0.6, 1)),
        node("Start", [rect_sprite((1.6, 0.5), [0.2, 0.5, 0.2, 1], order=8), box(1.6, 0.5)], pos=(0, -2.9, -0.05)),
        node("PageNumber", [wtext((1, 0.3), 0.16)], pos=(0, -3.1, -0.05)),
        sound("PageSound", "PaperSlide"), sound("StartSound", "ClockTick")], pos=(-4.2, -10.2, 0), tag="draggable")

    clipboard = node("Clipboard", [rect_sprite((5.2, 6.8), [0.45, 0.3, 0.18, 1], order=30), {
        "$type": "Room2Clipboard", "_openTime": 0.5, "_arrow": obj("Desk/Clipboard/Arrow"),
        "_pageRoot": obj("Desk/Clipboard/Pages"), "_testPage1": obj("Desk/Clipboard/Pages/PlaceholderA"),
        "_testPage2": obj("Desk/Clipboard/Pages/PlaceholderB"), "_prevPageButton": obj("Desk/Clipboard/Prev"),
        "_nextPageButton": obj("Desk/Clipboard/Next"), "_checkAllProgress": obj("Desk/Clipboard/Start"),
        "_pageNumberTextMesh": obj("Desk/Clipboard/PageNumber#WorldTextRenderer"),
        "_qPageTemplate": ref("prefabs/interrogation/ClipboardQuestionPage"),
        "_approvePageTemplate": ref("prefabs/interrogation/ClipboardApprovePage"),
        "_nextPageSound": obj("Desk/Clipboard/PageSound#SoundObject"),
        "_openSound": obj("Desk/Clipboard/OpenSound#SoundObject"),
        "_closeSound": obj("Desk/Clipboard/CloseSound#SoundObject")}], [
        node("Sheet", [rect_sprite((4.8, 6.0), PAPER, order=31)], pos=(0, -0.2, -0.01)),
        node("Arrow", [sprite("ui#icon_arrow_up", order=38), box(1.2, 0.7)], pos=(0, 3.05, -0.06), scale=(0.6, 0.6, 1)),
        node("Pages", [], [node("PlaceholderA", []), node("PlaceholderB", [])], pos=(0, 0, -0.03)),
        node("Prev", [sprite("ui#icon_arrow_left", order=38), box(0.8, 0.8)], pos=(-1.9, -2.9, -0.06), scale=(0.6, 0.6, 1)),
        node("Next", [sprite("ui#icon_arrow_right", order=38), box(0.8, 0.8)], pos=(1.9, -2.9, -0.06), scale=(0.6, 0.6, 1)),
        node("Start", [], pos=(0, -2.9, -0.06)),
        node("PageNumber", [wtext((1, 0.3), 0.16, order=38)], pos=(0, -2.9, -0.06)),
        sound("PageSound", "PaperSlide"), sound("OpenSound", "SlideOpen"), sound("CloseSound", "SlideClose")],
        pos=(4.6, -17.65, -1))

    training = node("TrainingPaper", [rect_sprite((4.2, 5.6), [0.97, 0.96, 0.92, 1], order=1), box(4.2, 5.6),
                                      {"$type": "DraggableSound", "SoundType": 1}, {
        "$type": "TrainingPaper", "_pageRoot": obj("Desk/TrainingPaper/Pages"),
        "_prevPageButton": obj("Desk/TrainingPaper/Prev"), "_nextPageButton": obj("Desk/TrainingPaper/Next"),
        "_checkAllProgress": obj("Desk/TrainingPaper/Start"),
        "_pageNumberTextMesh": obj("Desk/TrainingPaper/PageNumber#WorldTextRenderer"),
        "_dateTextMesh": obj("Desk/TrainingPaper/Date#WorldTextRenderer"),
        "_nextPageSound": obj("Desk/TrainingPaper/PageSound#SoundObject")}, {
        "$type": "TrainingPaperController", "_trainingPageTemplates": ref("data/desk/regulation/PageDatabase"),
        "_dailyOfficialRegulation": training_regulations(),
        "_pageRoot": obj("Desk/TrainingPaper/Pages"), "_trainingPaper": obj("Desk/TrainingPaper#TrainingPaper"),
        "_dayNumber": ref("data/core/DayNumber"), "_originDate": ref("data/core/OriginDate"),
        # Later days' spot: right of the dossier (its right edge at x -1.7, its page buttons beside it) and above
        # the lowered clipboard, so the paper never covers a control of another paper.
        "_laterDaySpotMin": [0.6, -11], "_laterDaySpotMax": [3, -9]}], [
        node("Pages", [], pos=(0, 0.2, -0.01), scale=(0.9, 0.9, 1)),
        node("Date", [wtext((3, 0.3), 0.16)], pos=(0, 2.55, -0.02)),
        node("Prev", [sprite("ui#icon_arrow_left", order=8), box(0.8, 0.8)], pos=(-1.6, -2.45, -0.05), scale=(0.5, 0.5, 1)),
        node("Next", [sprite("ui#icon_arrow_right", order=8), box(0.8, 0.8)], pos=(1.6, -2.45, -0.05), scale=(0.5, 0.5, 1)),
        node("Start", [], pos=(0, -2.45, -0.05)),
        node("PageNumber", [wtext((1, 0.3), 0.14)], pos=(0, -2.45, -0.05)),
        sound("PageSound", "PaperSlide")], pos=(0.2, -9.6, 0), tag="draggable")

    desk = node("Desk", [], [
        # Wide and deep enough for the clipboard focus's view too (x to 11.3, y to -15.8).
        node("Surface", [rect_sprite((28, 12.5), [0.42, 0.3, 0.2, 1], order=-10)], pos=(0, -11, 6)),
        dossier, training, clipboard,
        node("ClipboardFocus", [], pos=(4.6, -12.03, 0)),
        node("Items", []),
        node("DragManager", [{"$type": "ItemsChangedEventListener", "_gameEvent": ref("data/interrogation/events/ItemsChanged"),
                              "_response": [{"$obj": "Desk/DragManager#Room2DeskDragManger", "Method": "AddOrRemovePaper"}]},
                             {"$type": "Room2DeskDragManger", "right_start_sorting_z": 0, "right_z_sorting_gap": -0.05,
                              "_draggableSoundDataBase": ref("data/sound/DraggableSoundDataBase"),
                              "_ChoosePaperSound": obj("Desk/DragManager/Choose#SoundObject"),
                              "_DraggingPaperSound": obj("Desk/DragManager/Dragging#SoundObject"),
                              "_UpPaperSound": obj("Desk/DragManager/Up#SoundObject")}],
             [sound("Choose", "PaperPick"), sound("Dragging", "PaperSlide"), sound("Up", "PaperDrop")]),
    ])

    manager = node("Room2Manager", [{
        "$type": "GameEventListener", "_gameEvent": ref("data/interrogation/events/TimeFinished"),
        "_response": [{"$obj": "Room2Manager#Room2Manager", "Method": "OnTimeFinished"},
                      {"$obj": "Desk/Clipboard#Room2Clipboard", "Method": "OnTimeFinished"}]}, {
        "$type": "Room2Manager", "_accusedDoc": obj("Desk/Dossier#AccusedDoc"), "_upside": obj("Room/Upside#Upside"),
        "_room2Clipboard": obj("Desk/Clipboard#Room2Clipboard"), "_boardController": obj("Board#BoardController"),
        "_timeController": obj("Room2Manager#TimeController"),
        "_allInterrogationProjectData": ref("data/interrogation/AllInterrogationProjectData"),
        "_dayNumber": ref("data/core/DayNumber"), "_currentStoryLineIdx": ref("data/core/StoryLineIndex"),
        "_currentProjectIndex": ref("data/interrogation/CurrentProjectIndex"),
        "_currentAccusedPersonIndex": ref("data/interrogation/CurrentAccusedPersonIndex"),
        "_documentInCheckingPoint": obj("Desk/Items"),
        "_itemsChangedGameEvent": ref("data/interrogation/events/ItemsChanged"),
        "_commonFirstItemList": [obj("Desk/Dossier"), obj("Desk/TrainingPaper")],
        "_room2Sound": obj("Room2Manager/Ambience#SoundObject"), "_boardSound": obj("Room2Manager/BoardSound#SoundObject")}, {
        "$type": "TimeController", "_timeFinishedEvent": ref("data/interrogation/events/TimeFinished"),
        "_timeText": obj("Canvas/TimeBG/TimeText#UIText"), "_timeBGImage": obj("Canvas/TimeBG#Image"),
        "_hideBlankDelay": 0.15, "_showBlankDelay": 0.25, "_clockWarningSound": obj("Room2Manager/Warning#SoundObject")}], [
        sound("Ambience", "LampBuzz", loop=True), sound("BoardSound", "Whoosh"), sound("Warning", "ClockWarning")])

    camera = node("Main Camera", [{"$type": "Camera", "_orthographicSize": 5}, {
        "$type": "Room2CameraController", "_downCameraTime": 0.6, "_focusOnClipboardPoint": obj("Desk/ClipboardFocus"),
        "_focusOnClipboardCameraTime": 0.5, "_focusOnClipboardOrthographicSize": 3.78, "_board": obj("Board"),
        "_focusOnBoardPoint": obj("Board/FocusPoint"), "_focusOnBoardCameraTime": 0.8,
        "_focusOnBoardOrthographicSize": 2.32, "_focusOnBoardPictureCameraTime": 0.5,
        "_keptOnScreen": [obj("Main Camera/ChatView")]}],
        # Where the chat goes when the player looks down while a talk goes on: with the camera, in front of
        # the desk (the bubbles' parent sits 4.5 nearer than this).
        [node("ChatView", [], pos=(0, 0, 5.5))], pos=(0, 0, -10), tag="MainCamera")

    # The interface comes first: it loads the general texts before the papers show theirs.
    roots = [node("StartupAssets", [{"$type": "StartupAssets", "_assets": [ref("data/core/GameConfig"),
                                                                          ref("data/core/LocalizationSystem")]}]),
             node("PersistentData", [{"$type": "PersistentData"}]), node("SceneLoader", [{"$type": "SceneLoader"}]),
             node("InitGame", [{"$type": "InitGame", "_mainCamera": obj("Main Camera#Camera")}]),
             ui, camera, room, desk, board([p for p, _ in PROJECTS]), manager,
             node("MouseCursor", [{"$type": "MouseCursorController", "_handCursorTexture": "sprites/ui#cursor_hand"}]),
             {"$instance": "prefabs/shell/PauseMenu"}, {"$instance": "prefabs/shell/TestModeRoom2UI"}]
    return {"$scene": "Room2Scene", "Roots": roots}


def main():
    root = os.getcwd()
    write_content(root)
    write_prefabs(root)
    write(f"{root}/resources/scenes/Room2Scene.json", scene())


if __name__ == "__main__":
    main()
