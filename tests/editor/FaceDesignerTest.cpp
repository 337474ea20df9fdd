// The face designer in the real story editor scene, played by clicks: the standalone designer opens on a new
// face (one element per part), parts take elements up to their limit (their own or their slots'), elements
// are removed and renumbered, the tools' sliders, clamps and gestures move what is selected and the record
// follows, a hundred and one saved faces fill a hundred cells, a face is saved and chosen again, and the
// framed picture frames the face, shares it and goes back; the back key does what each screen's Back does.

#include <gtest/gtest.h>

#include <cmath>

#include "editor/EnvironmentEditor.h"
#include "editor/YSCharactersPresetManager.h"
#include "editor/YSFaceEdirtorTools.h"
#include "editor/YSFaceEditor.h"
#include "editor/YSSaveDataManager.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "support/ExpectLogError.h"
#include "support/StoryEditorFixture.h"

namespace vk::test {
namespace {

// Plays the designer with scripted clicks, keys and drags and compares three holders of the same
// face: the objects on screen, the record behind designer->Face() and the presets file. A test
// prepares what must exist beforehand and then calls OpenDesigner, which fills the two pointers
// the other helpers work through. ClickPart and ClickElement choose what the add, remove and
// slider steps then act on. Record and ExpectRecordFollows read the result from the live record.
constexpr const char* kPanel = "Canvas/FaceDesignerPanel";
constexpr const char* kFramed = "Canvas/FramedPicturePanel";

class FaceDesignerTest : public StoryEditorTest {
protected:
    void SetUp() override {
        StoryEditorTest::SetUp();
        // Chosen before a test opens the scene, because OpenDesigner expects the designer panel to
        // be up once OpenEditor returns, with no click leading there.
        SceneData().FisrtsceneSceneData.SetChosenSection(FirstMenuChosenSection::CharacterDesignAndShare);
    }
    // Returns void because gtest's fatal assertions can only leave a void function. Until it has
    // run, designer and tools are null.
    void OpenDesigner() {
        OpenEditor();
        designer = YSFaceEditor::GetInstance();
        tools = YSFaceEdirtorTools::GetInstance();
        ASSERT_TRUE(designer && tools);
        ASSERT_TRUE(Shown(kPanel));
        engine.RunGameSeconds(0.6f);  // the tools measure their touch area
    }
    // Clicks the part's own button and checks that the designer took the type, so later steps
    // cannot act on a wrong part unnoticed. A type that no part has fails here.
    void ClickPart(YSCharPartType type) {
        for (const YSUICharPart& p : designer->Parts())
            if (p.Type == type) {
                ASSERT_TRUE(p.UIBtn);
                Click(*p.UIBtn);
                ASSERT_EQ(designer->CurType(), type);
                return;
            }
        FAIL() << "no part " << static_cast<int>(type);
    }
    // Looks the part up in the open face at each call, so it follows when another face is opened.
    // It throws because a fatal gtest assertion cannot stand in a function that returns a value.
    // Fetch the reference again after a step that may change the list.
    const YSCharPartSaveData& Record(YSCharPartType type) const {
        for (const YSCharPartSaveData& p : designer->Face()->CharParts)
            if (p.Type == type) return p;
        throw std::runtime_error("no such part in the record");
    }
    // Gives the number on the first visible button whose selection mark is on. Numbers start at 1,
    // so 0 can stand for no selection; a mark left on a hidden button does not count.
    int MarkedElement() const {
        for (const auto& b : designer->ElementButtons())
            if (b->gameObject().activeSelf() && b->BgSelected->activeSelf()) return b->Number();
        return 0;
    }
    // Searches by the number a button carries, so after a removal the same number can mean another
    // element.
    void ClickElement(int number) {
        for (const auto& b : designer->ElementButtons())
            if (b->gameObject().activeSelf() && b->Number() == number) {
                Click(*b);
                return;
            }
        FAIL() << "no element button " << number;
    }
    // The selected element equals its record: what is shown is what is kept.
    void ExpectRecordFollows() {
        const YSUICharElement* slot = designer->CurUIElement();
        const YSCharElementSaveData* data = designer->CurElementData();
        ASSERT_TRUE(slot && data);
        // World position is compared with world position, but scale with the local scale. The
        // angle gets ten times the tolerance of the others, 1e-3 against 1e-4.
        const Transform& t = slot->WorldObj->transform();
        EXPECT_NEAR(data->Position.x, t.position().x, 1e-4f);
        EXPECT_NEAR(data->Position.y, t.position().y, 1e-4f);
        EXPECT_NEAR(data->Scale.x, t.localScale().x, 1e-4f);
        EXPECT_NEAR(data->Rotation.z, t.eulerAngles().z, 1e-3f);
        EXPECT_EQ(data->ChoosedSpriteName, slot->ChoosedSpriteName);
    }
    Slider* SliderAt(const std::string& path) { return Find(path)->GetComponent<Slider>(); }

    YSFaceEditor* designer = nullptr;
    YSFaceEdirtorTools* tools = nullptr;
};

TEST_F(FaceDesignerTest, ANewFaceHasOneElementPerPartAndPartsTakeElementsUpToTheirLimit) {
    OpenDesigner();
    EXPECT_TRUE(Shown("FaceDesignerView")) << "the world view shows the face";
    EXPECT_TRUE(Shown(std::string(kPanel) + "/NextButton"));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Title"))
        << "the story editor's title is not for standalone use";
    const auto& parts = designer->Face()->CharParts;
    ASSERT_EQ(parts.size(), designer->Parts().size());
    for (const YSCharPartSaveData& part : parts) {
        ASSERT_EQ(part.CharElements.size(), 1u) << static_cast<int>(part.Type);
        const bool initial = part.Type == YSCharPartType::Face || part.Type == YSCharPartType::Hair ||
                             part.Type == YSCharPartType::Cloth;
        // Compares two booleans and so checks both directions: for Hair initial is true and the
        // name must differ from "empty"; for Other1 it is false and the name must be "empty".
        EXPECT_EQ(part.CharElements[0].ChoosedSpriteName == "empty", !initial) << static_cast<int>(part.Type);
        EXPECT_EQ(part.CharElements[0].Number, 1);
    }
    EXPECT_EQ(designer->CurType(), YSCharPartType::Face);

    // Other1 allows 3 of its 5 slots, Other2 5 of its 3: the fourth add shows the alert either way.
    for (YSCharPartType type : {YSCharPartType::Other1, YSCharPartType::Other2}) {
        SCOPED_TRACE(static_cast<int>(type));
        ClickPart(type);
        // The part begins with one element, so two clicks make three, the smaller of limit and
        // slots for both types: min(3, 5) and min(5, 3).
        for (int add = 0; add < 2; ++add) ClickPath(std::string(kPanel) + "/RightArea/Elements/AddButton");
        ASSERT_EQ(Record(type).CharElements.size(), 3u);
        EXPECT_EQ(MarkedElement(), 3) << "the new element is selected";
        const YSUICharElement* added = designer->CurUIElement();
        const YSCharElementSaveData& data = Record(type).CharElements[2];
        for (const YSUICharPart& p : designer->Parts())
            if (p.Type == type) {
                // Index 1 is read next, so two sprites are needed; the new element must not take
                // the one at index 0.
                ASSERT_GT(p.Sprites.size(), 1u);
                EXPECT_EQ(data.ChoosedSpriteName, CharSprites::NameOf(p.Sprites[1].Get()))
                    << "its first real sprite";
            }
        EXPECT_FLOAT_EQ(added->WorldSR->color().r, 1);
        EXPECT_NEAR(added->WorldObj->transform().position().y, added->FirstPosition.y, 1e-4f);
        // Counted before the click, because in the second round the first part's alert is already
        // in the list.
        const std::size_t alerts = box->shown.size();
        ClickPath(std::string(kPanel) + "/RightArea/Elements/AddButton");
        ASSERT_EQ(box->shown.size(), alerts + 1);
        EXPECT_EQ(box->shown.back().body, "UI/your_story/face_editor/max_element_is_created_alert");
        box->Press(0);
        EXPECT_EQ(Record(type).CharElements.size(), 3u);
    }
}

TEST_F(FaceDesignerTest, RemovingAnElementSelectsItsNeighbourAndRenumbers) {
    OpenDesigner();
    ClickPart(YSCharPartType::Other1);
    for (int add = 0; add < 2; ++add) ClickPath(std::string(kPanel) + "/RightArea/Elements/AddButton");
    struct Row {
        int remove, expectSelected;
    };
    // Element 2 of 3 leaves element 2 selected (the one that moved up); then the last of 2 leaves element 1.
    for (const Row row : {Row{2, 2}, Row{2, 1}}) {
        // RemoveButton acts on the selected element, so that is chosen first. Both rows remove
        // number 2: once from the middle of three, once from the end of two.
        ClickElement(row.remove);
        ClickPath(std::string(kPanel) + "/RightArea/RemoveButton");
        EXPECT_EQ(MarkedElement(), row.expectSelected);
        const auto& elements = Record(YSCharPartType::Other1).CharElements;
        // Numbers must close up without a gap: when 1, 2, 3 loses its 2, the old 3 has to carry 2.
        for (std::size_t i = 0; i < elements.size(); ++i)
            EXPECT_EQ(elements[i].Number, static_cast<int>(i) + 1);
        // The variable holds the button's parent; the button must remain its last child, whatever
        // the removal does to the others.
        Transform* add = Find(std::string(kPanel) + "/RightArea/Elements/AddButton")->transform().parent();
        EXPECT_EQ(add->GetChild(add->childCount() - 1)->gameObject().name(), "AddButton");
    }
    ASSERT_EQ(Record(YSCharPartType::Other1).CharElements.size(), 1u);
    ClickPath(std::string(kPanel) + "/RightArea/RemoveButton");
    EXPECT_TRUE(log.Contains("there should be at least one element sprite for this char part"));
    EXPECT_EQ(Record(YSCharPartType::Other1).CharElements.size(), 1u);
}

TEST_F(FaceDesignerTest, SlidersAndGesturesMoveTheSelectedElementInsideItsBoundsAndTheRecordFollows) {
    OpenDesigner();
    ClickPart(YSCharPartType::Face);
    YSUICharElement* e = designer->CurUIElement();
    ASSERT_NE(e, nullptr);
    // L is how far the slider may carry the element to either side of its first position. MinX and
    // MaxX can cut that short, so the expected ends take whichever bound is nearer.
    const float L = tools->MaxMovement();
    Slider* s1 = SliderAt(std::string(kPanel) + "/LeftArea/Slider1");
    Slider* s2 = SliderAt(std::string(kPanel) + "/LeftArea/Slider2");
    ClickPath(std::string(kPanel) + "/LeftArea/MoveButton");
    struct Row {
        const char* tool;
        float value;
        float expected;
        int axis;  // 0 position x, 1 position y, 2 scale x, 3 rotation z
    };
    // The middle of the slider must give the element's first value back. For scale that is no
    // single straight line unless the first scale is 1.1, since (0.2 + 2) / 2 = 1.1. Move and
    // Scale both end on 0.5, which leaves the element at its first place and size for the drag and
    // wheel below.
    const Row rows[] = {
        {"Move", 0, std::max(e->FirstPosition.x - L, tools->MinX()), 0},
        {"Move", 1, std::min(e->FirstPosition.x + L, tools->MaxX()), 0},
        {"Move", 0.5f, e->FirstPosition.x, 0},
        {"Scale", 0, 0.2f, 2},
        {"Scale", 1, 2, 2},
        {"Scale", 0.5f, e->FirstScale.x, 2},
        {"Rotate", 0.5f, 180, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.tool) + " " + std::to_string(row.value));
        // The tool comes before the value: the same slider serves them all and would otherwise
        // change what the previous row's tool controls.
        ClickPath(std::string(kPanel) + "/LeftArea/" + row.tool + "Button");
        s1->SetValue(row.value);
        const Transform& t = e->WorldObj->transform();
        const float got = row.axis == 0   ? t.position().x
                          : row.axis == 2 ? t.localScale().x
                                          : t.eulerAngles().z;
        EXPECT_NEAR(got, row.expected, 1e-3f);
        ExpectRecordFollows();
    }
    EXPECT_FALSE(s2->gameObject().activeSelf()) << "rotation uses one slider";
    s1->SetValue(0);

    // A 100-pixel drag of the mouse (the one-finger drag) moves the element one unit; the wheel pinches.
    ClickPath(std::string(kPanel) + "/LeftArea/MoveButton");
    const float before = e->WorldObj->transform().position().x;
    const Vector2 from{static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
    std::vector<Vector2> path;
    // Eleven points, 10 pixels apart, span 100 pixels, so one pixel is worth 0.01 units. The drag
    // starts on the next frame, and 13 frames let it finish before the position is read.
    for (int i = 0; i <= 10; ++i) path.push_back({from.x + 10.0f * i, from.y});
    script.DragAt(Time::FrameCount() + 1, path);
    engine.RunFrames(static_cast<int>(path.size()) + 2);
    EXPECT_NEAR(e->WorldObj->transform().position().x - before, 1.0f, 1e-3f);
    ExpectRecordFollows();
    // Move is still the chosen tool, yet one notch of the wheel must add 0.1 to the scale. The
    // pointer is placed a frame before the wheel turns.
    const float scale = e->WorldObj->transform().localScale().x;
    script.MoveAt(Time::FrameCount() + 1, from);
    script.WheelAt(Time::FrameCount() + 2, {0, 1});
    engine.RunFrames(4);
    EXPECT_NEAR(e->WorldObj->transform().localScale().x - scale, 0.1f, 1e-3f);
}

TEST_F(FaceDesignerTest, AHundredAndOneSavedFacesFillAHundredCellsAndAChosenFaceIsOpened) {
    CharactersPresetSaveData saved;
    for (int i = 0; i < 101; ++i) {
        FaceInfoSaveData f;
        f.Name = "face " + std::to_string(i);
        f.CharParts.push_back(
            {YSCharPartType::Face, {YSCharElementSaveData{1, "head_round_tan", {}, {1, 1, 1}, {}, {}}}});
        saved.FaceInfoList.push_back(f);
    }
    // Written before the scene opens, so the file is in place whenever the presets are read.
    ASSERT_TRUE(YSSaveDataManager::SaveCharactersPreset(saved));
    OpenDesigner();
    ClickPath(std::string(kPanel) + "/LoadPresetButton");
    YSCharactersPresetManager* presets = YSCharactersPresetManager::GetInstance();
    ASSERT_TRUE(Shown("Canvas/PresetsPanel"));
    EXPECT_EQ(presets->ShownCells(), 100);
    int ignored = 0;
    // Each match adds 1, so the sum counts lines: of indices 0 to 100 only the last finds no cell.
    for (const auto& line : log.Lines())
        ignored += line.Text.find("ignore cell, _maxAllowedCellsCount is: 100") != std::string::npos;
    EXPECT_EQ(ignored, 1);
    EXPECT_EQ(presets->Cells()[2]->Label(), "face 2");
    Click(*presets->Cells()[2]);
    EXPECT_FALSE(Shown("Canvas/PresetsPanel"));
    EXPECT_EQ(designer->Face()->Name, "face 2");
    EXPECT_EQ(Record(YSCharPartType::Face).CharElements[0].ChoosedSpriteName, "head_round_tan");
    // Compares pointers, not contents: both must name one object, so an edit in the designer is an
    // edit of the person's face.
    EXPECT_EQ(designer->EntrantInfo()->FaceInfo, designer->Face()) << "the chosen face is the person's face";
    EXPECT_LE(designer->AdRoutines(), 1);

    // Saved under a name: one more entry at the end, the others unchanged.
    ClickPath(std::string(kPanel) + "/SaveAsPresetButton");
    ASSERT_TRUE(Shown(std::string(kPanel) + "/SavePresetPopup"));
    EXPECT_FALSE(Shown("FaceDesignerView"));
    ClickPath(std::string(kPanel) + "/SavePresetPopup/SaveButton");
    EXPECT_TRUE(log.Contains("Enter a valid name"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/SavePresetPopup"));
    // Typed text goes to the focused field, so the click comes first; the frames let the text
    // arrive before Save is pressed.
    Click(*Find(std::string(kPanel) + "/SavePresetPopup/Name")->GetComponent<InputField>());
    script.TypeAt(Time::FrameCount() + 1, "Captain");
    engine.RunFrames(3);
    ClickPath(std::string(kPanel) + "/SavePresetPopup/SaveButton");
    EXPECT_FALSE(Shown(std::string(kPanel) + "/SavePresetPopup"));
    // Read from disk, not from the manager. 101 + 1 = 102 shows that the face left without a cell
    // was kept too, and entry 2 shows that the opened face was not replaced.
    auto file = YSSaveDataManager::LoadCharactersPreset();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->FaceInfoList.size(), 102u);
    EXPECT_EQ(file->FaceInfoList.back().Name, "Captain");
    EXPECT_EQ(file->FaceInfoList[2].Name, "face 2");
}

TEST_F(FaceDesignerTest, AnUnreadablePresetsFileIsAnEmptyListAndIsKeptAsideBeforeTheNextSave) {
    const auto dir = YSSaveDataManager::GetSaveDataDirectory();
    ASSERT_TRUE(Files::CreateFolder(dir));
    ExpectLogError notJson{"characters_preset is not valid JSON"};
    ExpectLogError emptyList{"the presets file cannot be read; the list is empty"};
    ASSERT_TRUE(Files::WriteAllText(dir / "characters_preset.txt", "{ not a presets record"));
    OpenDesigner();
    ClickPath(std::string(kPanel) + "/LoadPresetButton");
    EXPECT_EQ(YSCharactersPresetManager::GetInstance()->ShownCells(), 0);
    ClickPath("Canvas/PresetsPanel/CloseButton");
    // Saves through the manager, without the popup. The old text must survive under the side name,
    // while the new file starts from the empty list and holds one face.
    ASSERT_TRUE(YSCharactersPresetManager::GetInstance()->SaveNewCharOnPreset(designer->Face(), "kept"));
    EXPECT_EQ(Files::ReadAllText(dir / "characters_preset.unreadable0.txt").value_or(""),
              "{ not a presets record");
    auto file = YSSaveDataManager::LoadCharactersPreset();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FaceInfoList.size(), 1u);
}

TEST_F(FaceDesignerTest, TheFramedPictureFramesTheFaceSharesItAndGoesBack) {
    // The smaller of 2340 / 1000 = 2.34 and 1080 / 800 = 1.35 is taken, so both sides of the
    // picture fit.
    EXPECT_FLOAT_EQ(EnvironmentEditor::FitFactor(1000, 800, 2340, 1080), 1.35f);
    OpenDesigner();
    ClickPath(std::string(kPanel) + "/NextButton");
    EnvironmentEditor* framed = EnvironmentEditor::GetInstance();
    ASSERT_TRUE(Shown(kFramed));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_FALSE(Shown("FaceDesignerView"));
    EXPECT_TRUE(Shown(std::string(kFramed) + "/Frame1"));
    EXPECT_FALSE(Shown(std::string(kFramed) + "/Frame2"));
    EXPECT_TRUE(Shown(std::string(kFramed) + "/RightArea/Frame1Button/Selected"));
    // Find must give null here: the button has to be absent, not just hidden.
    EXPECT_FALSE(Find(std::string(kFramed) + "/LeftArea/ColorButton"))
        << "no colour tool in the framed picture";
    GameObject* face1 = Find(std::string(kFramed) + "/Frame1/Inside/Face");
    EXPECT_FLOAT_EQ(face1->transform().localScale().x, 0.7f);
    const Vector3 start = face1->transform().position();
    int shownImages = 0;
    // Counts the active images; a new face has a sprite other than "empty" on three parts, hence
    // at least three.
    for (const Image* i : face1->GetComponentsInChildren<Image>())
        shownImages += i->gameObject().activeSelf();
    EXPECT_GE(shownImages, 3) << "face, hair and cloth are drawn";

    // Moved with the tools, then frame 2 and frame 1 again: back at frame 1's start.
    SliderAt(std::string(kFramed) + "/LeftArea/Slider1")->SetValue(0.9f);
    EXPECT_GT(face1->transform().position().x, start.x);
    // Choosing a frame starts it afresh, so the move made with the slider must not survive the way
    // through frame 2.
    ClickPath(std::string(kFramed) + "/RightArea/Frame2Button");
    EXPECT_TRUE(Shown(std::string(kFramed) + "/Frame2"));
    EXPECT_FALSE(Shown(std::string(kFramed) + "/Frame1"));
    EXPECT_FLOAT_EQ(Find(std::string(kFramed) + "/Frame2/Inside/Face")->transform().localScale().x, 0.38f);
    ClickPath(std::string(kFramed) + "/RightArea/Frame1Button");
    EXPECT_NEAR(face1->transform().position().x, start.x, 1e-3f);

    ClickPath(std::string(kFramed) + "/ShareButton");
    ASSERT_TRUE(Shown(std::string(kFramed) + "/CaptionPopup"));
    ClickPath(std::string(kFramed) + "/CaptionPopup/ShareButton");
    // With position 0, rfind can only match at the very start, which makes this a starts-with
    // test.
    EXPECT_EQ(framed->Caption().rfind("\n", 0), 0u) << "an empty caption starts with the line break";
    EXPECT_FALSE(Shown(std::string(kFramed) + "/ShareButton")) << "hidden while capturing";
    ASSERT_TRUE(engine.RunUntil([&] { return !framed->IsCapturing(); }, 20));
    EXPECT_TRUE(Shown(std::string(kFramed) + "/ShareButton"));
    EXPECT_TRUE(Shown(std::string(kFramed) + "/BackButton"));
    EXPECT_FALSE(Shown(std::string(kFramed) + "/Waiting"));
    // Headless nothing is drawn, so nothing is offered for sharing (the window test shares the picture).
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no picture of the frame was taken; nothing is shared"));
    EXPECT_FALSE(log.Contains("[Share] the picture is in"));

    ClickPath(std::string(kFramed) + "/BackButton");
    EXPECT_FALSE(Shown(kFramed));
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_TRUE(Shown("FaceDesignerView"));
    // The tools serve both screens, so Back must also hand them back to the face.
    EXPECT_EQ(tools->CurrentEditor(), YSFaceEdirtorTools::EditorType::Face);

    // Back in standalone use asks first; No stays.
    ClickPath(std::string(kPanel) + "/MenuBackButton");
    ASSERT_FALSE(box->shown.empty());
    EXPECT_EQ(box->shown.back().body, "UI/character_design/are_you_sure_to_exit");
    box->Press(1);
    EXPECT_TRUE(Shown(kPanel));
}

TEST_F(FaceDesignerTest, TheBackKeyAsksOnTheDesignerAndLeavesTheFramedPictureForTheDesigner) {
    AddTheRunsBackKey();
    OpenDesigner();
    TapKey(KeyCode::Escape);
    ASSERT_FALSE(box->shown.empty()) << "the back key on the designer did nothing";
    EXPECT_EQ(box->LastBody(), "UI/character_design/are_you_sure_to_exit");
    box->Press(1);  // No
    EXPECT_TRUE(Shown(kPanel));

    // Behind the save popup the key leaves the popup to its own Cancel.
    ClickPath(std::string(kPanel) + "/SaveAsPresetButton");
    // Remembered for two checks: neither Escape behind the popup nor Escape on the framed picture
    // may add a question.
    const std::size_t asked = box->shown.size();
    TapKey(KeyCode::Escape);
    EXPECT_EQ(box->shown.size(), asked);
    ClickPath(std::string(kPanel) + "/SavePresetPopup/CloseButton");

    ClickPath(std::string(kPanel) + "/NextButton");
    ASSERT_TRUE(Shown(kFramed));
    TapKey(KeyCode::Escape);
    EXPECT_FALSE(Shown(kFramed));
    EXPECT_TRUE(Shown(kPanel)) << "the framed picture's back key returns to the designer";
    EXPECT_EQ(box->shown.size(), asked);
}

}  // namespace
}  // namespace vk::test
