// The microphone panel in the booth section as the game scene builds it: the day's papers decide its
// columns and the tools of the day; the player touches the microphone, declares a discrepancy with the
// pointer and the panel closes; a press before the papers lie on the desk says nothing; the automatic-next
// choice lives in the preferences; a running tutorial keeps the panel shut or open.

#include <gtest/gtest.h>

#include "booth/BoothEventChannels.h"
#include "booth/MyGameManager.h"
#include "contracts/IDiscrepancyDetector.h"
#include "core/SceneService.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "desk/DragManager.h"
#include "engine/assets/Prefab.h"
#include "engine/backend/null/RecordingRenderer.h"
#include "engine/backend/null/ScriptedInput.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "papers/Entrant.h"
#include "support/ExpectLogError.h"
#include "support/ModeFixtures.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

class Declarations : public IGameEventListenerT<DiscrepancyDetectedData> {
public:
    void OnEventRaised(GameObject*, DiscrepancyDetectedData& data) override { seen.push_back(data); }
    std::vector<DiscrepancyDetectedData> seen;
};

// A tutorial chain that is always in one step.
class StuckTutorial : public Component, public ITutorialController, public ITutorial {
public:
    TutorialData data;
    int finished = 0;
    bool HasTutorial(TutorialType type, int) const override { return type == data.TutorialType; }
    bool HasAnyTutorial(int) const override { return true; }
    ITutorial* CurTutorial() const override { return const_cast<StuckTutorial*>(this); }
    const TutorialData* CurTutorialData() const override { return &data; }
    void SkipTutorial() override {}
    Transform* DailyLetterTutorialPoint() const override { return nullptr; }
    Transform* RefbookTutorialPoint() const override { return nullptr; }
    void FinishTutorial() override { ++finished; }
    TutorialStatus TutorialState() const override { return TutorialStatus::Started; }
};

class DeclarationPanelTest : public RulesTest {
protected:
    DeclarationPanelTest() { SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources"); }
    void TearDown() override {
        if (channel) channel->RemoveListener(&declared);
    }
    void Open(int day) {
        ChooseCasual(true);
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        booth = engine.Assets().Load<Prefab>("prefabs/sections/MainSection")->Instantiate();
        ASSERT_NE(booth, nullptr);
        panel = DiscrepancyDeclarationActivator::GetInstance();
        game = MyGameManager::GetInstance();
        camera = booth->transform().Find("Desk/BoothCamera")->gameObject().GetComponent<Camera>();
        ASSERT_TRUE(panel && game && camera);
        channel = engine.Assets().Load<DiscrepancyDetectedGameEvent>("data/booth/events/DiscrepancyDetected");
        channel->AddListener(&declared);
        engine.RunFrames(2);
    }
    GameObject& Find(const std::string& path) const {
        Transform* t = booth->transform().Find("DeclarationPanel/" + path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : *booth;
    }
    void Click(Vector2 screen) {
        script.ClickAt(Time::FrameCount() + 1, screen);
        engine.RunFrames(3);
    }
    void ClickUI(const std::string& path) {
        Canvas::ForceUpdateCanvases();
        Click(Find(path).GetComponent<RectTransform>()->worldRect().center());
    }
    void TouchMicrophone() {
        Vector3 s = camera->WorldToScreenPoint(RendererBounds(Find("Microphone")).center);
        Click({s.x, s.y});
    }
    // The day manager's part: the entrant's record reaches every detector; his papers are on the desk.
    void EntrantAtTheBooth(std::shared_ptr<Entrant> e, bool papersOnDesk) {
        for (IDiscrepancyDetector* d : IDiscrepancyDetector::FindAll()) {
            d->Initialize(e, nullptr);
            if (papersOnDesk) d->ActivateDetector();
        }
    }

    ScriptedInput script;
    InputSystem input{engine, script};
    RecordingRenderer recorder;
    RenderSystem render{engine, &recorder};  // the pointer reaches world colliders through the main camera
    GameObject* booth = nullptr;
    DiscrepancyDeclarationActivator* panel = nullptr;
    MyGameManager* game = nullptr;
    Camera* camera = nullptr;
    DiscrepancyDetectedGameEvent* channel = nullptr;
    Declarations declared;
};

TEST_F(DeclarationPanelTest, ThePapersOfTheDayChooseTheColumnsAndTheTools) {
    Open(0);  // casual day 1: the passport only
    ASSERT_NE(panel->CurrentPanel(), nullptr);
    EXPECT_EQ(panel->CurrentPanel()->_columns.size(), 1u);
    EXPECT_EQ(panel->CurrentPanel()->_templateRoot.Get(), &Find("Canvas/Panel/Layouts/Layout1"));
    EXPECT_FALSE(game->HasFingerprintSystem || game->HasXraySystem);

    engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 2;  // passport, ID card, entry permit
    DiscrepancyDeclarationPanel* wide = panel->FindProperDocBaseDiscrepancyDeclarationPanel();
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(wide->_columns.size(), 4u);
    EXPECT_EQ(wide->_columns[0].Get(), &Find("Canvas/Panel/Columns/Passport"));
    EXPECT_EQ(wide->_columns[1].Get(), &Find("Canvas/Panel/Columns/IdCard"));
    EXPECT_EQ(wide->_columns[2].Get(), &Find("Canvas/Panel/Columns/EntryPermit"));
    EXPECT_EQ(wide->_columns[3].Get(), &Find("Canvas/Panel/Columns/Other"));
    EXPECT_TRUE(game->HasFingerprintSystem && game->HasXraySystem);
}

TEST_F(DeclarationPanelTest, ThePlayerDeclaresAnExpiredPassportWithThePointer) {
    Open(0);
    auto e = Clean();
    e->DiscrepancyType = DiscrepancyType::ExpiredPassport;
    EntrantAtTheBooth(e, false);

    TouchMicrophone();
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen());  // the day's opening has not finished
    panel->SetCanShow(true);
    TouchMicrophone();
    ASSERT_TRUE(panel->DiscrepancyMenuIsOpen());
    EXPECT_FALSE(Find("Canvas/Panel/Title").activeSelf());  // no title on the first day
    EXPECT_TRUE(Find("Canvas/Panel/Layouts/Layout1/Template/Passport").activeSelf());

    ClickUI("Canvas/Panel/Layouts/Layout1/Template/Passport/ExpiredPassport");
    EXPECT_TRUE(declared.seen.empty());  // the papers are not on the desk yet
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen());

    EntrantAtTheBooth(e, true);
    TouchMicrophone();
    ClickUI("Canvas/Panel/Layouts/Layout1/Template/Passport/ExpiredPassport");
    ASSERT_EQ(declared.seen.size(), 1u);
    EXPECT_TRUE(declared.seen[0].IsCorrectDetection);
    EXPECT_EQ(declared.seen[0].ConversationType, ConversationType::CorrectExpiredPassportDiscrepancyDetected);
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen());

    TouchMicrophone();
    ClickUI("Canvas/Panel/Layouts/Layout1/Template/Passport/PassportPicture");
    ASSERT_EQ(declared.seen.size(), 2u);
    EXPECT_FALSE(declared.seen[1].IsCorrectDetection);
    EXPECT_EQ(declared.seen[1].ConversationType, ConversationType::WrongPassportPictureDiscrepancyDetected);

    TouchMicrophone();
    ClickUI("Canvas/Panel/Background");
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen());
}

// Every casual day's panel lies on the 1280 x 720 screen with each column, header and button whole, the
// widest days (seven columns and more) included.
TEST_F(DeclarationPanelTest, EveryDaysPanelFitsTheScreenWithAllItsColumns) {
    // missing content: the required papers of days 10 to 29 (the panel is laid out for every day)
    ExpectLogError noPapers{"The declaration panel finds no required papers for day "};
    Screen::SetSize(1280, 720);
    Open(0);
    std::size_t widest = 0;
    for (int day = 0; day < 30; ++day) {
        SCOPED_TRACE(day);
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = day;
        panel->Hide();
        // The booth opening that day: the panel takes that day's papers.
        panel->gameObject().SetActive(false);
        panel->gameObject().SetActive(true);
        panel->SetCanShow(true);
        DiscrepancyDeclarationPanel* layout = panel->CurrentPanel();
        ASSERT_NE(layout, nullptr);
        panel->Show();
        ASSERT_TRUE(panel->DiscrepancyMenuIsOpen());
        engine.RunFrames(1);
        Canvas::ForceUpdateCanvases();
        widest = std::max(widest, layout->_columns.size());
        const Rect screen{0, 0, 1280, 720};
        auto inside = [&](const Rect& r) {
            return r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.max().x <= screen.max().x + 0.5f &&
                   r.max().y <= screen.max().y + 0.5f;
        };
        EXPECT_TRUE(inside(layout->_templateRoot->GetComponent<RectTransform>()->worldRect()));
        for (const Ref<GameObject>& column : layout->_columns) {
            ASSERT_TRUE(column);
            for (RectTransform* part : column->GetComponentsInChildren<RectTransform>())
                EXPECT_TRUE(inside(part->worldRect())) << column->name() << "/" << part->gameObject().name();
        }
    }
    EXPECT_GE(widest, 7u);
}

// The microphone answers a touch anywhere on what is drawn of it, its head as well as its foot.
TEST_F(DeclarationPanelTest, TheMicrophoneAnswersWhereverItIsDrawn) {
    Open(0);
    panel->SetCanShow(true);
    const Bounds drawn = RendererBounds(Find("Microphone"));
    for (float height : {0.1f, 0.5f, 0.9f}) {
        SCOPED_TRACE(height);
        const Vector3 at{drawn.center.x, drawn.min().y + height * drawn.size().y, 0};
        const Vector3 s = camera->WorldToScreenPoint(at);
        Click({s.x, s.y});
        EXPECT_TRUE(panel->DiscrepancyMenuIsOpen());
        ClickUI("Canvas/Panel/Background");
        ASSERT_FALSE(panel->DiscrepancyMenuIsOpen());
    }
}

TEST_F(DeclarationPanelTest, AFreshInstallCallsTheNextPersonAutomaticallyUntilThePlayerUnticksIt) {
    Open(0);
    EXPECT_TRUE(panel->IsNextPersonAutomatically());
    EXPECT_EQ(Preferences::GetInt("IsNextPersonAutomatically", -1), 1);
    panel->SetCanShow(true);
    TouchMicrophone();
    ClickUI("Canvas/Panel/AutoNext");
    EXPECT_FALSE(panel->IsNextPersonAutomatically());
    EXPECT_EQ(Preferences::GetInt("IsNextPersonAutomatically", -1), 0);
    EXPECT_EQ(Find("Canvas/Panel/AutoNext/Box").GetComponent<Image>()->sprite, "sprites/ui#checkbox_off");
}

TEST_F(DeclarationPanelTest, ARunningTutorialDecidesWhatOpensAndClosesThePanel) {
    Open(0);
    // The booth's own tutorial makes way for a chain that stays in one step.
    if (auto* own = dynamic_cast<Component*>(FindSceneService<ITutorialController>()))
        own->gameObject().SetActive(false);
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<StuckTutorial>();
    tutorial->data.TutorialType = TutorialType::RegulationPaper;
    panel->SetCanShow(true);
    TouchMicrophone();
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen());

    tutorial->data.TutorialType = TutorialType::TouchMicrophone;
    panel->SetMicTutorial(tutorial);
    TouchMicrophone();
    EXPECT_TRUE(panel->DiscrepancyMenuIsOpen());
    EXPECT_EQ(tutorial->finished, 1);
    ClickUI("Canvas/Panel/Background");
    EXPECT_TRUE(panel->DiscrepancyMenuIsOpen());  // the background does not close it during a tutorial
    ClickUI("Canvas/Panel/Layouts/Layout1/NextButton");
    EXPECT_TRUE(panel->DiscrepancyMenuIsOpen());
    EXPECT_TRUE(log.Contains("can not hide paanel by pressing wrong btn durring tutorial"));

    panel->SetNextPersonTutorial(tutorial);
    ClickUI("Canvas/Panel/Layouts/Layout1/NextButton");
    EXPECT_FALSE(panel->DiscrepancyMenuIsOpen());
    EXPECT_EQ(tutorial->finished, 2);
}

TEST_F(DeclarationPanelTest, AfterTheWorkingHoursTheNextPersonButtonGoes) {
    Open(0);
    panel->OnTimeFinished();
    EXPECT_FALSE(Find("Canvas/Panel/Layouts/Layout1/NextButton").activeSelf());
    EXPECT_FALSE(Find("Canvas/Panel/Background").activeSelf());
}

}  // namespace
}  // namespace vk::test
