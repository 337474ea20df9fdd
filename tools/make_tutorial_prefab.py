#!/usr/bin/env python3
"""Writes the booth's tutorial prefabs into resources/prefabs/story/: "Tutorial" (the tutorial controller with the
day chains, its points, the dimming overlays, the highlight and the instruction of each step kind, and the panel
that shows the instruction) and, under "tutorial/", the hand cursor and the two highlight templates laid over a
declaration button; and the instructions into the twelve general text tables. Run from the repository root.

The booth view is 17.78 x 10 world units (x 0 at its left edge, y 0 at its bottom); the counter is x 0..8, the desk
the rest. On a day with a letter or book step those lie at the tutorial points below, with dragging off, and the
stamp slides open to a fixed place, so the highlights can sit at fixed places too. The objects of other booth parts
(the letter, the desk points, the stamp bar, the outside arrows) are wired by the booth section.
"""

import json
import os

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
from general_texts import texts

# What a run writes, relative to the repository root (tools/check_generators.py compares it). The step
# instructions below go into the general text tables through make_general_texts.py, their one writer.
OUTPUTS = ["resources/prefabs/story/Tutorial.json", "resources/prefabs/story/tutorial/*.json"]

ROOT = "resources/prefabs/story"


# What each step asks of the player, by step kind (its key is "tutorial/instruction/" + the name).
INSTRUCTIONS = {
    "RegulationPaper": ("regulation_letter", texts(
        "Read today's rules: turn the letter's pages to the last one.",
        "اقرأ قواعد اليوم: قلّب صفحات الرسالة حتى آخرها.",
        "Прочтите правила дня: листайте письмо до последней страницы.",
        "Lies die Regeln des Tages: blättere den Brief bis zur letzten Seite um.",
        "Lee las reglas del día: pasa las páginas de la carta hasta la última.",
        "本日の規則を読みましょう。書簡を最後のページまでめくってください。",
        "Przeczytaj zasady dnia: przewróć strony pisma do ostatniej.",
        "Lis les règles du jour : tourne les pages de la lettre jusqu'à la dernière.",
        "Leia as regras do dia: vire as páginas da carta até a última.",
        "Baca aturan hari ini: balik halaman surat sampai yang terakhir.",
        "Đọc quy định trong ngày: lật thư đến trang cuối cùng.",
        "قوانین امروز را بخوان: صفحه‌های نامه را تا آخر ورق بزن.")),
    "RegulationPaper1PageCasual": ("regulation_letter_one_page", texts(
        "Read today's rules, then tap the letter.", "اقرأ قواعد اليوم، ثم انقر على الرسالة.",
        "Прочтите правила дня, затем нажмите на письмо.", "Lies die Regeln des Tages und tippe dann auf den Brief.",
        "Lee las reglas del día y luego toca la carta.", "本日の規則を読んだら、書簡をタップしてください。",
        "Przeczytaj zasady dnia, a potem dotknij pisma.", "Lis les règles du jour, puis touche la lettre.",
        "Leia as regras do dia e depois toque na carta.", "Baca aturan hari ini, lalu ketuk suratnya.",
        "Đọc quy định trong ngày, rồi chạm vào lá thư.", "قوانین امروز را بخوان، بعد روی نامه بزن.")),
    "TouchMicrophone": ("microphone", texts(
        "Tap the microphone to open the panel.", "انقر على الميكروفون لفتح اللوحة.",
        "Нажмите на микрофон, чтобы открыть панель.", "Tippe auf das Mikrofon, um das Menü zu öffnen.",
        "Toca el micrófono para abrir el panel.", "マイクをタップしてパネルを開いてください。",
        "Dotknij mikrofonu, aby otworzyć panel.", "Touche le micro pour ouvrir le panneau.",
        "Toque no microfone para abrir o painel.", "Ketuk mikrofon untuk membuka panel.",
        "Chạm vào micrô để mở bảng.", "روی میکروفون بزن تا پنل باز شود.")),
    "NextPersonButton": ("next_person", texts(
        "Press NEXT PERSON to call the first entrant.", "اضغط «الشخص التالي» لاستدعاء أول مسافر.",
        "Нажмите «СЛЕДУЮЩИЙ», чтобы вызвать первого въезжающего.",
        "Drücke NÄCHSTE PERSON, um die erste Person zu rufen.",
        "Pulsa SIGUIENTE para llamar a la primera persona.", "「次の人」を押して、最初の入国者を呼んでください。",
        "Naciśnij NASTĘPNY, aby wezwać pierwszą osobę.", "Appuie sur SUIVANT pour appeler la première personne.",
        "Aperte PRÓXIMO para chamar a primeira pessoa.", "Tekan BERIKUTNYA untuk memanggil orang pertama.",
        "Nhấn NGƯỜI TIẾP THEO để gọi người đầu tiên.", "«نفر بعدی» را بزن تا نفر اول را صدا کنی.")),
    "DragDocToTheRight": ("drag_to_desk", texts(
        "Wait for the papers, then drag the highlighted one onto the desk.",
        "انتظر الأوراق، ثم اسحب الورقة المحددة إلى المكتب.",
        "Дождитесь документов и перетащите выделенный на стол.",
        "Warte auf die Papiere und zieh das markierte auf den Tisch.",
        "Espera los papeles y arrastra el resaltado a la mesa.",
        "書類が届いたら、光っている書類を机の上へドラッグしてください。",
        "Poczekaj na dokumenty i przeciągnij podświetlony na biurko.",
        "Attends les papiers, puis fais glisser celui en surbrillance sur le bureau.",
        "Espere os papéis e arraste o destacado para a mesa.",
        "Tunggu dokumennya, lalu seret yang disorot ke meja.",
        "Chờ giấy tờ tới, rồi kéo tờ được đánh dấu lên bàn.",
        "منتظر مدارک بمان، بعد مدرک مشخص‌شده را روی میز بکش.")),
    "OpenStamp": ("open_stamp", texts(
        "Tap the stamp's handle on the right to slide it out.", "انقر على مقبض الختم في اليمين لإخراجه.",
        "Нажмите на ручку штампа справа, чтобы выдвинуть его.",
        "Tippe rechts auf den Griff des Stempels, um ihn herauszuziehen.",
        "Toca el asa del sello a la derecha para sacarlo.", "右側のスタンプの取っ手をタップして引き出してください。",
        "Dotknij uchwytu pieczątki po prawej, aby ją wysunąć.", "Touche la poignée du tampon à droite pour le sortir.",
        "Toque na alça do carimbo à direita para puxá-lo.", "Ketuk pegangan stempel di kanan untuk menariknya keluar.",
        "Chạm vào tay cầm con dấu bên phải để kéo nó ra.", "روی دسته‌ی مهر در سمت راست بزن تا بیرون بیاید.")),
    "PressAnyStampButton": ("press_stamp", texts(
        "Lay the passport's page under the stamp's outline, then press green to approve or red to deny.",
        "ضع صفحة الجواز تحت إطار الختم، ثم اضغط الأخضر للقبول أو الأحمر للرفض.",
        "Положите страницу паспорта под контур штампа и нажмите зелёную кнопку, чтобы одобрить, или красную, "
        "чтобы отказать.",
        "Leg die Passseite unter den Umriss des Stempels und drück Grün zum Genehmigen oder Rot zum Ablehnen.",
        "Pon la página del pasaporte bajo el contorno del sello y pulsa verde para aprobar o rojo para denegar.",
        "パスポートのページをスタンプの枠の下に置き、緑で許可、赤で拒否を押してください。",
        "Połóż stronę paszportu pod obrysem pieczątki i naciśnij zielony, by zatwierdzić, lub czerwony, by odmówić.",
        "Place la page du passeport sous le contour du tampon, puis appuie sur vert pour accepter ou rouge pour "
        "refuser.",
        "Coloque a página do passaporte sob o contorno do carimbo e aperte verde para aprovar ou vermelho para negar.",
        "Letakkan halaman paspor di bawah garis stempel, lalu tekan hijau untuk menyetujui atau merah untuk menolak.",
        "Đặt trang hộ chiếu dưới khung con dấu, rồi nhấn xanh để chấp thuận hoặc đỏ để từ chối.",
        "صفحه‌ی گذرنامه را زیر قاب مهر بگذار، بعد سبز را برای تأیید یا قرمز را برای رد بزن.")),
    "DragDocToTheEntrant": ("hand_back", texts(
        "Drag the highlighted paper up to the entrant to hand it back.",
        "اسحب الورقة المحددة إلى المسافر لإعادتها إليه.",
        "Перетащите выделенный документ к въезжающему, чтобы вернуть его.",
        "Zieh das markierte Papier zur Person hinauf, um es zurückzugeben.",
        "Arrastra el papel resaltado hacia la persona para devolvérselo.",
        "光っている書類を入国者の方へドラッグして返してください。",
        "Przeciągnij podświetlony dokument do osoby, aby go oddać.",
        "Fais glisser le papier en surbrillance vers la personne pour le lui rendre.",
        "Arraste o papel destacado até a pessoa para devolvê-lo.",
        "Seret dokumen yang disorot ke orang itu untuk mengembalikannya.",
        "Kéo tờ giấy được đánh dấu về phía người đó để trả lại.",
        "مدرک مشخص‌شده را به‌سمت مسافر بکش تا پسش بدهی.")),
    "FingerPrintButton": ("fingerprint", texts(
        "This entrant is from Bost: press the fingerprint button at the right edge.",
        "هذا المسافر من بوست: اضغط زر البصمات عند الحافة اليمنى.",
        "Этот въезжающий из Боста: нажмите кнопку отпечатков у правого края.",
        "Diese Person kommt aus Bost: Drück den Fingerabdruck-Knopf am rechten Rand.",
        "Esta persona viene de Bost: pulsa el botón de huellas en el borde derecho.",
        "この入国者はボスト出身です。右端の指紋ボタンを押してください。",
        "Ta osoba jest z Bostu: naciśnij przycisk odcisków przy prawej krawędzi.",
        "Cette personne vient de Bost : appuie sur le bouton des empreintes au bord droit.",
        "Esta pessoa é de Bost: aperte o botão de digitais na borda direita.",
        "Orang ini dari Bost: tekan tombol sidik jari di tepi kanan.",
        "Người này đến từ Bost: nhấn nút vân tay ở mép phải.",
        "این مسافر اهل بوست است: دکمهٔ اثر انگشت را در لبهٔ راست بزن.")),
    "ScanButton": ("scan", texts(
        "This entrant is a foreigner: press the body scanner button at the right edge.",
        "هذا المسافر أجنبي: اضغط زر الماسح الضوئي عند الحافة اليمنى.",
        "Этот въезжающий — иностранец: нажмите кнопку сканера тела у правого края.",
        "Diese Person ist Ausländer: Drück den Knopf des Körperscanners am rechten Rand.",
        "Esta persona es extranjera: pulsa el botón del escáner corporal en el borde derecho.",
        "この入国者は外国人です。右端のボディスキャナーのボタンを押してください。",
        "Ta osoba jest cudzoziemcem: naciśnij przycisk skanera ciała przy prawej krawędzi.",
        "Cette personne est étrangère : appuie sur le bouton du scanner corporel au bord droit.",
        "Esta pessoa é estrangeira: aperte o botão do scanner corporal na borda direita.",
        "Orang ini warga asing: tekan tombol pemindai tubuh di tepi kanan.",
        "Người này là người nước ngoài: nhấn nút máy quét cơ thể ở mép phải.",
        "این مسافر خارجی است: دکمهٔ اسکنر بدن را در لبهٔ راست بزن.")),
}


def instruction_key(kind):
    return "tutorial/instruction/" + INSTRUCTIONS[kind][0]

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
STAMP_MARK_Y = 7.0 - 1.35  # the marks' outlines hang under the buttons

SHADE = [0, 0, 0, 0.55]
# The instruction plate, in pixels from the top centre of the window: right of the skip button, over the wall
# above the desk, clear of the letter, the declaration panel and the stamp bar.
INSTRUCTION_AT = [335, -8]
INSTRUCTION_SIZE = [430, 86]
GLOW = [1, 0.84, 0.2, 1]
OVERLAY_ORDER = -10  # under the stamp bar (Foreground 0..3), over papers and the booth
HIGHLIGHT_ORDER = 20
CURSOR_ORDER = 40
# The tool buttons a step frames, by step kind: the height of each button above the screen's middle (as the
# desk's generator places them).
TOOL_BUTTONS = {"FingerPrintButton": 120, "ScanButton": 0}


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
              "FadingTutorialImageList": [], "InstructionKey": instruction_key(kind)}
    return node, record


def step(kind, **fields):
    data = {"TutorialType": kind}
    data.update(fields)
    return data


def day(index, *steps):
    return {"Day": index, "ChainTutorialDataList": list(steps)}


# The main road of a first day: read the letter, call the first entrant through the microphone panel, take the
# papers to read onto the desk (his passport last: it is the one stamped), stamp the passport and hand it back
# with the other papers the day asks for. Every first day's letter has one page.
def first_day(other_papers=(), read_first=()):
    steps = [step("RegulationPaper1PageCasual"), step("TouchMicrophone"), step("NextPersonButton")]
    steps += [step("DragDocToTheRight", DocumentType=paper) for paper in read_first]
    steps += [step("DragDocToTheRight", DocumentType="Passport"), step("OpenStamp"),
              step("PressAnyStampButton"), step("DragDocToTheEntrant", DocumentType="Passport")]
    steps += [step("DragDocToTheEntrant", DocumentType=paper) for paper in other_papers]
    return day(0, *steps)


# A tool's first day in the main story (the fingerprint tool for the first entrant from Bost, the body scanner
# for the first foreigner): its button slides in once his passport lies on the desk.
def tool_day(index, kind):
    return day(index, step("TouchMicrophone"), step("NextPersonButton"),
               step("DragDocToTheRight", DocumentType="Passport"), step(kind))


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
        # The two buttons, and the outlines under them where the passport's page must lie.
        ("PressAnyStampButton", [ring(name, x, 7.1, 1.9, 1.9) for name, x in STAMP_BUTTONS.items()] +
         [ring(name + "Outline", x, STAMP_MARK_Y, 2.1, 1.1) for name, x in STAMP_BUTTONS.items()],
         list(STAMP_BUTTONS) + [name + "Outline" for name in STAMP_BUTTONS]),
    ]:
        node, record = highlight(kind, children, sprites)
        highlights.append(node)
        records.append(record)

    controller = {
        "$type": "TutorialController",
        "_casualDayTutorialList": [first_day()],
        "_storyDayTutorialsList": [
            {"MainStoryName": "Ristova",
             "List": [first_day(), tool_day(5, "FingerPrintButton"), tool_day(7, "ScanButton")]},
            # The virus story's first day asks for the vaccine card too.
            {"MainStoryName": "TessuqeVirus", "List": [first_day(other_papers=["VaccineCard"])]},
            # A ship's captain brings the ship's shipping bill beside his own passport: the bill is read on the desk
            # first, then the passport is stamped, and both go back.
            {"MainStoryName": "StraitofKelvora",
             "List": [first_day(other_papers=["ShippingBill"], read_first=["ShippingBill"])]},
        ],
        # The steps that bring their own highlight have a record for their instruction only.
        "_tutorialObjectsList": records + [
            {"TutorialType": kind, "HaveObjects": False, "FadingTutorialSRList": [], "FadingTutorialImageList": [],
             "InstructionKey": instruction_key(kind)} for kind in ("NextPersonButton", "DragDocToTheEntrant")] + [
            # The tools' buttons are interface buttons: their frames pulse on the instruction's canvas.
            {"TutorialType": kind, "HaveObjects": True, "TutorialParent": obj(f"Instruction/Canvas/{kind}"),
             "FadingTutorialSRList": [], "FadingTutorialImageList": [obj(f"Instruction/Canvas/{kind}#Image")],
             "InstructionKey": instruction_key(kind)} for kind in TOOL_BUTTONS],
        "_instructionPanel": obj("Instruction/Canvas/Panel"),
        "_instructionText": obj("Instruction/Canvas/Panel/Text#TextView"),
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
            instruction_panel(),
        ]}}


def instruction_panel():
    """A plate at the top of the booth that reads out the running step."""
    panel = {"Name": "Panel", "Active": False, "Components": [
        {"$type": "RectTransform", "_anchorMin": [0.5, 1], "_anchorMax": [0.5, 1], "_pivot": [0.5, 1],
         "_anchoredPosition": INSTRUCTION_AT, "_sizeDelta": INSTRUCTION_SIZE},
        {"$type": "Image", "sprite": "sprites/ui#white", "type": "Sliced", "color": [0.08, 0.07, 0.06, 0.88],
         "raycastTarget": False}], "Children": [{"Name": "Text", "Components": [
            {"$type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_anchoredPosition": [0, 0],
             "_sizeDelta": [-24, -10]},
            {"$type": "UIText", "text": "", "fontSize": 20, "autoSize": True, "fontSizeMin": 13, "fontSizeMax": 20,
             "color": [1, 0.95, 0.8, 1], "horizontalAlignment": "Center", "verticalAlignment": "Middle",
             "raycastTarget": False},
            {"$type": "TextView", "_key": ""}]}]}
    # A frame around each tool's button where it stops after sliding in (the buttons: right edge, 90 x 90,
    # 7 in from the edge, at their heights above the middle).
    frames = [{"Name": kind, "Active": False, "Components": [
        {"$type": "RectTransform", "_anchorMin": [1, 0.5], "_anchorMax": [1, 0.5], "_pivot": [1, 0.5],
         "_anchoredPosition": [-1, y], "_sizeDelta": [102, 102]},
        {"$type": "Image", "sprite": "sprites/ui#frame", "type": "Sliced", "color": GLOW, "raycastTarget": False}]}
        for kind, y in TOOL_BUTTONS.items()]
    return {"Name": "Instruction", "Children": [{"Name": "Canvas", "Components": [
        {"$type": "RectTransform"}, {"$type": "Canvas", "sortingOrder": 5}], "Children": [panel] + frames}]}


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


def instruction_texts():
    """The step instructions: key -> {language code: text}."""
    return {instruction_key(kind): words for kind, (_, words) in INSTRUCTIONS.items()}


def main():
    write("Tutorial", tutorial_prefab())
    write("tutorial/HandCursor", hand_cursor())
    write("tutorial/ButtonHighlight", button_highlight("ButtonHighlight", 14))
    # The Other column's buttons sit closer together.
    write("tutorial/OtherColumnButtonHighlight", button_highlight("OtherColumnButtonHighlight", 8))


if __name__ == "__main__":
    main()
