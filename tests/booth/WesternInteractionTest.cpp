// The gunman's visit on the shipped template: he talks, raises his gun at his third line while the booth's
// lamps flicker, fires 2 s after his hands are up (the lamps go out, blood, the kill-player response 3.5 s
// later); shot first, he falls, the lamps burn steadily again, the day ends with the result screen and his
// raised gun never fires.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "booth/BaseEntrantController.h"
#include "booth/BoothEventChannels.h"
#include "booth/ColorGradingEffect.h"
#include "booth/ExitAction.h"
#include "booth/LightingSystem.h"
#include "booth/MyGameManager.h"
#include "booth/Western.h"
#include "booth/WesternInteraction.h"
#include "contracts/IConversationSystem.h"
#include "core/PersistentData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/OutsideFixture.h"

namespace vk::test {
namespace {

// The chat engine as far as the gunman needs it: the test tells which line has been shown.
class ScriptedChat : public Component, public IConversationSystem {
public:
    void StartConversation(ConversationMessageList* conversation, ConversationType,
                           ConversationFinishedAction f, MessageShowedAction m, OptionSelectedAction, bool,
                           ConversationArgs) override {
        started = conversation;
        finished = std::move(f);
        shown = std::move(m);
    }
    void StartConversation(ConversationType, ConversationFinishedAction f, MessageShowedAction,
                           OptionSelectedAction, bool, ConversationArgs) override {
        if (f) f(true);
    }
    void StopConversation() override { ++stops; }
    void SkipButtonClicked() override {}
    bool IsStarted() const override { return started != nullptr; }
    bool CanInterrupt() const override { return true; }
    ConversationType CurrentConversationType() const override { return ConversationType::FirstConversation; }
    const std::string& TranscriptText() const override { return transcript; }
    void ClearTranscript() override {}
    void ShowLines(int upTo) {
        for (int i = -1; i <= upTo; ++i) shown(false, i);
    }
    ConversationMessageList* started = nullptr;
    ConversationFinishedAction finished;
    MessageShowedAction shown;
    int stops = 0;
    std::string transcript;
};

struct StoryEnds : IGameEventListenerT<StoryEndedEventData> {
    void OnEventRaised(GameObject*, StoryEndedEventData& data) override {
        endings.push_back(data.GameEndingType);
    }
    std::vector<GameEndingType> endings;
};

class WesternInteractionTest : public EngineTest {
protected:
    WesternInteractionTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        GameObject::Create("PersistentData")->AddComponent<PersistentData>();
        GameObject* cam = GameObject::Create("BoothCamera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({8.888889f, 5, -10});
        cam->AddComponent<Camera>();
        chat = GameObject::Create("Chat")->AddComponent<ScriptedChat>();
        sections = GameObject::Create("Sections")->AddComponent<FakeSectionManager>();
        booth = engine.Assets().Load<Prefab>("prefabs/booth/BoothDayManager")->Instantiate();
        lights = engine.Assets()
                     .Load<Prefab>("prefabs/booth/BoothLighting")
                     ->Instantiate()
                     ->GetComponentInChildren<LightingSystem>();
        gunman = engine.Assets().Load<Prefab>("prefabs/booth/entrants/Western")->Instantiate();
        // His look, as the day manager builds it for the gunman's custom look.
        GameObject* appearance = &gunman->transform().Find("Appearance")->gameObject();
        engine.Assets()
            .Load<Prefab>("prefabs/art/looks/custom/Western")
            ->Instantiate(&appearance->transform());
        interaction = gunman->GetComponent<WesternInteraction>();
        western = appearance->GetComponent<Western>();
        hands = &gunman->transform().Find("Hands")->gameObject();
        interaction->AddInteractionFinishedHandler(
            this, [this](const InteractionFinishedEventArgs&) { ++reports; });
        ended = engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
        ended->AddListener(&ends);
        EXPECT_TRUE(engine.Assets().Errors().empty());
    }
    ~WesternInteractionTest() override { ended->RemoveListener(&ends); }

    bool BloodShown() const {
        for (Transform* child : booth->transform().Find("Blood")->children())
            if (!child->gameObject().activeSelf()) return false;
        return true;
    }
    float HandsY() const { return hands->transform().localPosition().y; }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    ScriptedChat* chat = nullptr;
    FakeSectionManager* sections = nullptr;
    GameObject* booth = nullptr;
    LightingSystem* lights = nullptr;
    GameObject* gunman = nullptr;
    GameObject* hands = nullptr;
    WesternInteraction* interaction = nullptr;
    Western* western = nullptr;
    StoryEndedEvent* ended = nullptr;
    StoryEnds ends;
    int reports = 0;
};

TEST_F(WesternInteractionTest, TheGunmanRaisesHisGunAtHisThirdLineAndFiresTwoSecondsAfterItIsUp) {
    ASSERT_TRUE(interaction && western && lights);
    interaction->StartInteraction();
    ASSERT_NE(chat->started, nullptr);
    chat->ShowLines(1);
    RunSeconds(1);
    EXPECT_LT(HandsY(), 0) << "no gun before his third line";
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::On);
    chat->ShowLines(2);
    EXPECT_EQ(hands->GetComponent<SpriteRenderer>()->color().a, 1);
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::Blink);
    RunSeconds(1.8f);
    EXPECT_NEAR(HandsY(), 1.72f, 1e-3f);
    RunSeconds(1.8f);
    EXPECT_FALSE(interaction->HasFired());
    EXPECT_FALSE(BloodShown());
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::Blink);
    RunSeconds(0.4f);
    EXPECT_TRUE(interaction->HasFired());
    EXPECT_TRUE(BloodShown());
    EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::Off);
    EXPECT_TRUE(lights->ColorGrading() && lights->ColorGrading()->enabled()) << "the booth goes dark";
    EXPECT_EQ(reports, 0);
    RunSeconds(3.6f);
    EXPECT_EQ(reports, 1) << "the kill-player response ends his visit";
    // His exit raises the story's end with the gunman's ending before he walks away.
    bool exited = false;
    gunman->GetComponent<ExitAction>()->Act(gunman, [&] { exited = true; });
    EXPECT_TRUE(exited);
    EXPECT_EQ(ends.endings, std::vector<GameEndingType>{GameEndingType::WesternKilledThePlayer});
    EXPECT_TRUE(sections->asked.empty());
}

// Shot while his hands come up, or in the two seconds after: he drops from sight, the talk stops, the result
// screen follows, and neither the gunshot nor the blood ever comes.
TEST_F(WesternInteractionTest, AGunmanShotBeforeHeFiresNeverFires) {
    for (const float shotAfter : {0.8f, 2.6f}) {
        booth->transform().Find("Blood");  // the splatters stay hidden
        interaction->StartInteraction();
        chat->ShowLines(2);
        RunSeconds(shotAfter);
        const int stops = chat->stops;
        western->TakeDamage();
        EXPECT_TRUE(western->IsDead());
        EXPECT_FALSE(western->FindBody()->GetComponent<SpriteRenderer>()->enabled());
        EXPECT_EQ(chat->stops, stops + 1);
        EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::On) << shotAfter;
        ASSERT_FALSE(sections->asked.empty());
        EXPECT_EQ(sections->asked.back(), SectionType::ResultSection);
        const float handsY = HandsY();
        RunSeconds(8);
        EXPECT_FALSE(interaction->HasFired()) << shotAfter;
        EXPECT_FALSE(BloodShown()) << shotAfter;
        EXPECT_EQ(reports, 0) << shotAfter;
        EXPECT_NEAR(HandsY(), handsY, 1e-4f) << "the hands stop where they were";
        EXPECT_EQ(lights->LightingSystemState(), LightingSystemState::On) << "no shot puts the lamps out";
        // The next visit of the same figure starts alive.
        western->gameObject().SetActive(false);
        western->gameObject().SetActive(true);
        western->FindBody()->GetComponent<SpriteRenderer>()->SetEnabled(true);
        hands->transform().SetLocalPosition({0, -0.6f, 0});
    }
}

}  // namespace
}  // namespace vk::test
