#!/usr/bin/env python3
"""Writes the story sections of the game scene into resources/prefabs/sections/:

- DaySelectionSection.json: the calendar (day buttons, story-line tabs, the brief result of a played day,
  the cloud-progress message, the notice for Persian players).
- NewspaperSection.json: the morning newspaper (one page layout, its articles, the filler text, the
  walk-to-work button), with the day lists of resources/data/story/newspapers/ (their texts are in the
  stories' text tables, resources/localization/<Story>_<language>.json).
- EndOfStorySection.json: the endings of every story and of casual mode (pages of tools/calendar_endings.py)
  and their presenter (the ending texts are in the stories' and the general text tables).

Run it again after changing a layout here; the output is committed.
"""
import json
import os

from ui_nodes import rect, node, obj

# What a run writes, relative to the repository root (tools/check_generators.py compares it).
OUTPUTS = [
    "resources/prefabs/sections/DaySelectionSection.json",
    "resources/prefabs/sections/NewspaperSection.json",
    "resources/prefabs/sections/EndOfStorySection.json",
    "resources/data/story/newspapers/*.json",
]

SECTIONS = os.path.join(os.path.dirname(__file__), "..", "resources", "prefabs", "sections")

INK = [0.12, 0.1, 0.08, 1]
WHITE = [1, 1, 1, 1]
NIGHT = [0.07, 0.09, 0.12, 1]
PAPER = [0.93, 0.9, 0.82, 1]
NEWSPRINT = [0.86, 0.81, 0.7, 1]  # the paper tint over the old sheet's own cream

DAY_BUTTONS = 30
DAYS_PER_ROW = 6
ROW_HEIGHT = 275  # the calendar's scroll rule counts 275 units to a row
STORY_LINES = 5
# The calendar's days of each story: never more than the story's scripted days (data/booth/days/<Story>.json;
# the content checker holds the count to them). Raise a count with the days' scripts.
STORY_DAYS = {"Ristova": 29, "TessuqeVirus": 10, "StraitofKelvora": 8}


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


def sound_components(data):
    return [{"$type": "AudioSource", "_playOnAwake": False}, {"$type": "SoundObject", "_soundData": {"$ref": data}}]


def sound(name, data):
    return node(name, sound_components(data))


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
        r, image("sprites/screens#day_locked", raycast=True), {"$type": "Button"},
        {"$type": "DaySelectionButton", "_rTLText": obj(f"{DAYS}/Day{i + 1:02d}/Number", "UIText"),
         "_activeSprite": "sprites/screens#day_done", "_inactiveSprite": "sprites/screens#day_locked",
         "_currentDaySprite": "sprites/screens#day_current", "_currentDayColor": [1, 0.95, 0.85, 1]},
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


def disclaimer():
    """The notice over the calendar; the Disclaimer on its holder shows it to Persian players only."""
    holder = f"{CAL}/Disclaimer"
    return node("Disclaimer", [full(), {"$type": "Disclaimer", "_root": obj(f"{holder}/Notice")}], [
        node("Notice", [full(), image(color=[0, 0, 0, 0.75], raycast=True)], [
            node("Panel", [rect(size=(760, 360)), image("sprites/screens#result_paper", PAPER, True, True)], [
                label("Message", "UI/calendar/disclaimer", rect(pos=(0, 50), size=(680, 200)), 28),
                button("GotIt", rect(pos=(0, -115), size=(240, 64)), "sprites/ui#button_green",
                       [call(f"{holder}#Disclaimer", "GotItBtnClicked")], "UI/ok", caption_color=WHITE),
            ]),
        ], active=False),
    ])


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
        disclaimer(),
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


# ---- Morning newspaper ----------------------------------------------------------------------------------

NEWS = "Canvas/Page"
SIDE_ARTICLES = 3
NEWS_PICTURES = 6
NEWS_STORIES = ["Ristova", "TessuqeVirus", "StraitofKelvora", "Casual"]
DATA = os.path.join(os.path.dirname(__file__), "..", "resources", "data")
LOCALIZATION = os.path.join(os.path.dirname(__file__), "..", "resources", "localization")


FREE = {"$type": "LayoutElement", "ignoreLayout": True}  # placed by hand inside a laid-out article


def article(name, r, title_size, text_size, width, note=False, active=True):
    path = f"{NEWS}/{name}"
    children = [
        node("Title", [rect((0.5, 1), (0.5, 1), pos=(0, -6), size=(width, 60), pivot=(0.5, 1)),
                       text("", title_size, "Left", "Top")]),
        node("Description", [rect((0.5, 1), (0.5, 1), pos=(0, -70), size=(width, 200), pivot=(0.5, 1)),
                             text("", text_size, "Left", "Top")]),
    ]
    view = {"$type": "NewspaperSectionView", "_titleText": obj(f"{path}/Title", "UIText"),
            "_descriptionText": obj(f"{path}/Description", "UIText"), "_redLineList": [],
            "_rootRectTransform": obj(path, "RectTransform"), "_ignoreTitleHeight": False,
            "_ignoreDescriptionHeight": False}
    if note:
        children += [
            node("RedLine", [rect((0, 1), (0, 1), pos=(width / 2, -58), size=(width * 0.8, 10)),
                             image("sprites/screens#news_underline", [0.8, 0.05, 0.05, 1]), FREE], active=False),
            node("RedCircle", [rect((1, 1), (1, 1), pos=(-40, -30), size=(90, 70)),
                               image("sprites/screens#news_circle", [0.8, 0.05, 0.05, 1]), FREE], active=False),
            node("Note", [rect((1, 0), (1, 0), pos=(-120, -10), size=(260, 70)),
                          text("", 22, "Left", "Middle", [0.75, 0.05, 0.05, 1]), FREE], active=False),
        ]
        view["_redLineList"] = [obj(f"{path}/RedLine"), obj(f"{path}/RedCircle")]
        view["_handWritting"] = obj(f"{path}/Note", "UIText")
    # The description follows the title however many lines the title takes; the hand-written note keeps its
    # own place.
    column = {"$type": "VerticalLayoutGroup", "padding": {"left": 8, "right": 0, "top": 6, "bottom": 0},
              "spacing": 4, "childControlWidth": True, "childControlHeight": True,
              "childForceExpandWidth": True, "childForceExpandHeight": False}
    return node(name, [r, view, column], children, active)


def newspaper_page():
    sides = [article(f"Side{i + 1}", rect((0.5, 1), (0.5, 1), pos=(-330 + i * 330, -440), size=(310, 220),
                                          pivot=(0.5, 1)), 24, 18, 300) for i in range(SIDE_ARTICLES)]
    # A plain sheet: the masthead's rules are laid out here with the texts, so nothing painted on the sheet
    # runs under the headline or the articles.
    return node("Page", [rect(size=(1040, 700))], [
        node("Shadow", [rect((0, 0), (1, 1), pos=(5, -6)), image("sprites/ui#white", [0, 0, 0, 0.25], sliced=True)]),
        node("Sheet", [rect((0, 0), (1, 1)), image("sprites/ui#white", NEWSPRINT, sliced=True)]),
        node("Name", [rect((0.5, 1), (0.5, 1), pos=(0, -44), size=(900, 70)), text("", 56)]),
        node("Date", [rect((0.5, 1), (0.5, 1), pos=(0, -96), size=(900, 30)), text("", 22)]),
        node("Rule", [rect((0.5, 1), (0.5, 1), pos=(0, -116), size=(960, 3)), image("sprites/ui#white", INK)]),
        node("ThinRule", [rect((0.5, 1), (0.5, 1), pos=(0, -122), size=(960, 1.5)), image("sprites/ui#white", INK)]),
        node("Picture", [rect((0, 1), (0, 1), pos=(200, -250), size=(320, 240)),
                         image("sprites/screens#news_picture_0")]),
        article("Main", rect((0.5, 1), (0.5, 1), pos=(170, -130), size=(640, 290), pivot=(0.5, 1)), 38, 22, 620,
                note=True),
        *sides,
    ])


def filler(name, active):
    # The page's fine print under the articles, in the reader's language.
    return node(name, [rect((0.5, 0), (0.5, 0), pos=(0, 30), size=(1000, 40))],
                [label("Lines", "newspaper/footer", full(), 16, color=[0.75, 0.72, 0.66, 0.8])], active)


def newspaper():
    canvas = node("Canvas", [{"$type": "RectTransform"}, {"$type": "Canvas"}], [
        node("Background", [full(), image(color=NIGHT, raycast=True)]),
        newspaper_page(),
        filler("FillerText", True),
        filler("FillerTextPersian", False),
        button("WalkToWork", rect((1, 0), (1, 0), pos=(-170, 50), size=(300, 64)), "sprites/ui#button_green",
               [call("#NewspaperController", "OnWalkToWorkClicked")], "UI/newspaper/walk_to_work",
               caption_color=WHITE),
    ])
    view = {"$type": "NewspaperView", "NewspaperViewDatas": [{
        "mainStories": NEWS_STORIES, "RootObj": obj(NEWS), "NewspaperNameText": obj(f"{NEWS}/Name", "UIText"),
        "DateText": obj(f"{NEWS}/Date", "UIText"), "MainImage": obj(f"{NEWS}/Picture", "Image"),
        "MainSectionView": obj(f"{NEWS}/Main", "NewspaperSectionView"),
        "SubSectionViews": [obj(f"{NEWS}/Side{i + 1}", "NewspaperSectionView") for i in range(SIDE_ARTICLES)],
    }]}
    controller = {
        "$type": "NewspaperController",
        "_originDate": {"$ref": "data/core/OriginDate"},
        "_dayNumber": {"$ref": "data/core/DayNumber"},
        "_currentStoryLineIdx": {"$ref": "data/core/StoryLineIndex"},
        "_mainImageSprites": [f"sprites/screens#news_picture_{i}" for i in range(NEWS_PICTURES)],
        "_storyNewspapers": [{"MainStoryName": story, "List": [{"$ref": ref} for ref in refs]}
                             for story, refs in write_newspapers().items()],
        "_casualNewspaperList": [],
        "_newspaperView": obj("#NewspaperView"),
        "_databaseSystem": {"$ref": "data/core/TextFileDatabaseSystem"},
        "_gibrishNonePerfaRoot": obj("Canvas/FillerText"),
        "_gibrishPerfaRoot": obj("Canvas/FillerTextPersian"),
        "_newsPaperSound": obj("#SoundObject"),
    }
    # The sound sits on the section itself, ahead of the controller, so that it is awake and switched on
    # when the controller fades it in as the section opens.
    return node("NewspaperSection", [*sound_components("data/sound/PaperSlide"), controller, view], [canvas])


def write_asset(asset_id, content):
    path = os.path.join(DATA, *asset_id.split("/")[1:]) + ".json"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(content, f, indent=1, ensure_ascii=False)
        f.write("\n")


def write_newspapers():
    """Writes one day list per day index and one candidate per newspaper; returns the day lists by story."""
    lists = {}
    for story, days in NEWSPAPERS.items():
        refs = []
        for day, candidates in enumerate(days):
            list_id = f"data/story/newspapers/{story}/Day{day + 1:02d}"
            entries = []
            for n, (condition, content) in enumerate(candidates):
                paper_id = f"{list_id}_{n + 1}"
                write_asset(paper_id, {"$asset": "ConditionalDailyNewspaper", "Condition": {"$ref": condition},
                                       "DailyNewspaperContent": content})
                entries.append({"$ref": paper_id})
            write_asset(list_id, {"$asset": "ConditionalDailyNewspaperList", "day": f"Day {day + 1}",
                                  "List": entries})
            refs.append(list_id)
        lists[story] = refs
    return lists


# ---- End of story -----------------------------------------------------------------------------------------

END = "Canvas"
PRESENTER = f"{END}/Presenter"
ENDING_STORIES = ["Ristova", "TessuqeVirus", "StraitofKelvora"]


def ending_pages(scope):
    """The endings a story (or casual mode) can show: the common ones and those of its own script."""
    return {**COMMON_ENDINGS, **STORY_ENDINGS.get(scope, {})}


def ending_list(scope):
    return [{"GameEndingType": ending,
             "StoryDataList": [{"Key": f"ending/{suffix}", "MainStoryName": scope, "Picture": picture}
                               for suffix, picture in pages]}
            for ending, pages in ending_pages(scope).items()]


def check_ending_texts():
    """Every ending page's key must be in the English table of its scope: a typo in a page stops here."""
    for scope in ENDING_STORIES + ["Casual"]:
        table = "General" if scope == "Casual" else scope
        with open(os.path.join(LOCALIZATION, f"{table}_en.json"), encoding="utf-8") as f:
            known = {e["Key"] for e in json.load(f)["LocalizationTexts"]}
        keys = {f"ending/{suffix}" for pages in ending_pages(scope).values() for suffix, _ in pages}
        missing = keys - known
        assert not missing, f"{scope}: ending pages without texts: {sorted(missing)}"


def end_of_story():
    presenter = node("Presenter", [full(), image(color=NIGHT, raycast=True)], [
        node("Picture", [rect(pos=(0, 110), size=(420, 320)), image("sprites/screens#status_dead")]),
        node("Text", [rect(pos=(0, -150), size=(980, 160)), text("", 30, color=WHITE)]),
        button("Left", rect(pos=(-560, 0), size=(96, 96)), "sprites/ui#icon_arrow_left",
               [call(f"{PRESENTER}#EndingPresenter", "ShowPreviousPage")], active=False),
        button("Right", rect(pos=(560, 0), size=(96, 96)), "sprites/ui#icon_arrow_right",
               [call(f"{PRESENTER}#EndingPresenter", "ShowNextPage")]),
        button("Finish", rect(pos=(0, -300), size=(300, 64)), "sprites/ui#button_red",
               [call("#EndOfStoryController", "BackToMenu")], "UI/ending/finish", caption_color=WHITE,
               active=False),
    ], active=False)
    # The ending's sound sits on the presenter, ahead of it, so that it is awake when the screen shows.
    presenter["Components"] += sound_components("data/sound/MusicRoomFinished")
    presenter["Components"].append({
        "$type": "EndingPresenter", "_descriptionTextRTL": obj(f"{PRESENTER}/Text", "UIText"),
        "_image": obj(f"{PRESENTER}/Picture", "Image"), "_leftArrowButton": obj(f"{PRESENTER}/Left"),
        "_rightArrowButton": obj(f"{PRESENTER}/Right"), "_finishButton": obj(f"{PRESENTER}/Finish"),
        "_endingSound": obj(PRESENTER, "SoundObject")})
    canvas = node(END, [{"$type": "RectTransform"}, {"$type": "Canvas"}], [
        node("Background", [full(), image(color=[0, 0, 0, 1], raycast=True)]),
        presenter,
    ], active=False)
    controller = {
        "$type": "EndOfStoryController",
        "StoryEndOfStories": [{"MainStoryName": story, "List": ending_list(story)} for story in ENDING_STORIES],
        "_endOfStories_Casual": ending_list("Casual"),
        "_endingPresenter": obj(PRESENTER, "EndingPresenter"),
        "EndingPresentorObj": obj(PRESENTER),
        "_endOfStoryCanvas": obj(END),
        "_shownCompletelyEvent": [],
        "_dayNumber": {"$ref": "data/core/DayNumber"},
    }
    return node("EndOfStorySection", [controller], [canvas])


def main():
    check_ending_texts()
    write("DaySelectionSection", day_selection())
    write("NewspaperSection", newspaper())
    write("EndOfStorySection", end_of_story())


from calendar_newspapers import NEWSPAPERS  # noqa: E402  (content, kept apart)
from calendar_endings import COMMON_ENDINGS, STORY_ENDINGS  # noqa: E402

if __name__ == "__main__":
    main()
