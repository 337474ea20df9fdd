// The development scenes' tools, played headless on their real scenes with scripted clicks: the look browser
// (groups, Prev and Next round the ends, the look at the default height inside the mask), the head-order tool
// on the shown look and the crew template's previews, the desk item
// tester (the list, scrolling, adding on the counter and removing by name), the dialogue box's six forms and
// their logs, the ending buttons' payloads, the verdict channel's two logs, the random codes' nine shapes,
// the localized label, the two-second probe and the ball that the arrow keys (the device's tilt) push.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "core/LocalizationSystem.h"
#include "desk/InventoryManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "shell/DialogueBox.h"
#include "shell/InputAccelerationForce2D.h"
#include "shell/testtools/Test_AllCharacters.h"
#include "shell/testtools/Test_AllItems.h"
#include "shell/testtools/Test_DialogueBox.h"
#include "shell/testtools/Test_Ending.h"
#include "shell/testtools/Test_LookAuthoring.h"
#include "shell/testtools/Test_RandomGenerator.h"
#include "shell/testtools/Test_TextWidth.h"
#include "support/ExpectLogError.h"
#include "support/ShellFixture.h"

namespace vk::test {
namespace {

class TestToolsTest : public ShellTest {
protected:
    void Open(const char* scene) {
        engine.Scenes().LoadSceneAsync(scene);
        ASSERT_TRUE(engine.RunUntil([&] { return !engine.Scenes().IsLoading(); }, 10)) << scene;
        engine.RunFrames(3);  // the tools have asked for their controls
    }
    // The gui button showing that text now, or null.
    Button* GuiButton(const std::string& text) {
        for (UIText* label : FindObjectsByType<UIText>())
            if (label->text == text && label->gameObject().activeInHierarchy())
                if (Transform* parent = label->transform().parent())
                    if (auto* button = parent->gameObject().GetComponent<Button>();
                        button && button->enabled())
                        return button;
        return nullptr;
    }
    bool Press(const std::string& text) {
        Button* button = GuiButton(text);
        if (!button) return false;
        Click(*button);
        return true;
    }
    bool LoggedLine(const std::string& text) const {
        for (const LogLine& line : log.Lines())
            if (line.Text == text) return true;
        return false;
    }
    std::vector<std::string> Shown(const std::vector<std::string>& candidates) {
        std::vector<std::string> shown;
        for (const auto& c : candidates)
            if (GuiButton(c)) shown.push_back(c);
        return shown;
    }
};

TEST_F(TestToolsTest, TheLookBrowserWrapsThroughAGroupAndSwitchesGroups) {
    Open("TestAllCharacters");
    auto* browser = FindFirstObjectByType<Test_AllCharacters>();
    ASSERT_NE(browser, nullptr);
    Transform* holder = browser->transform().Find("Holder");
    ASSERT_NE(holder, nullptr);
    const auto expectShown = [&](int group, int index, const std::string& name) {
        EXPECT_EQ(browser->GroupIdx(), group);
        EXPECT_EQ(browser->TemplateIdx(), index);
        EXPECT_EQ(browser->CurrentName(), name);
        ASSERT_NE(browser->CurrentLook(), nullptr);
        EXPECT_EQ(holder->childCount(), 1) << "the previous look stays";
        // The height marks stand at 5.5 for 150 and 8.5 for 200: the default 175 puts the top at 7.
        EXPECT_NEAR(browser->LookTop(), 7.0f, 1e-3f);
        for (SpriteRenderer* sprite : browser->CurrentLook()->GetComponentsInChildren<SpriteRenderer>())
            EXPECT_EQ(sprite->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    };
    expectShown(0, 0, "YoungFemale_0");
    EXPECT_NE(GuiButton("Group 5"), nullptr);  // one button per look group

    ASSERT_TRUE(Press("Prev"));
    expectShown(0, 9, "YoungFemale_9");
    EXPECT_EQ(browser->IndexText(), "9 / 10");
    ASSERT_TRUE(Press("Next"));
    expectShown(0, 0, "YoungFemale_0");
    ASSERT_TRUE(Press("Next"));
    expectShown(0, 1, "YoungFemale_1");

    ASSERT_TRUE(Press("Group 2"));
    expectShown(2, 0, "YoungBlackMale_0");
}

TEST_F(TestToolsTest, TheHeadOrderToolLayersTheShownLooksHeadFaceBeardHairGlassesHatOther) {
    Open("TestAllCharacters");
    auto* browser = FindFirstObjectByType<Test_AllCharacters>();
    auto* tool = FindFirstObjectByType<ChangeTheOrderOfEntrantSprites>();
    ASSERT_NE(browser, nullptr);
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(Press("Group 1"));  // an old woman: wrinkles, hair, glasses and earrings
    GameObject* look = browser->CurrentLook();
    ASSERT_NE(look, nullptr);
    Transform* head = look->transform().Find("head");
    ASSERT_NE(head, nullptr);
    // Scramble the look: the head last, its parts reversed, one part showing a sprite of no list.
    head->SetAsLastSibling();
    const std::vector<Transform*> parts = head->children();
    for (Transform* part : parts) part->SetAsFirstSibling();
    GameObject* stray = GameObject::Create("stray", head);
    stray->AddComponent<SpriteRenderer>()->SetSprite(
        SpriteLibrary::Get("sprites/bodies_male#body_male_coat_grey"));
    stray->transform().SetAsFirstSibling();
    std::vector<std::string> faceParts;  // the face list's parts, in their scrambled order
    for (Transform* part : head->children())
        if (tool->OrderOf(part->gameObject().GetComponent<SpriteRenderer>()->sprite()) == 0)
            faceParts.push_back(part->gameObject().name());

    ASSERT_TRUE(Press(Test_LookAuthoring::HeadOrderLabel));
    EXPECT_TRUE(LoggedLine("ChangeTheOrderOfEntrantSprites: 1 look templates under 'Holder'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'stray' of look"));
    EXPECT_EQ(look->transform().children().front(), head);
    std::vector<int> orders;
    std::vector<std::string> faceAfter;
    for (Transform* part : head->children()) {
        const int order = tool->OrderOf(part->gameObject().GetComponent<SpriteRenderer>()->sprite());
        orders.push_back(order < 0 ? 5 : order);
        if (order == 0) faceAfter.push_back(part->gameObject().name());
    }
    EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
    EXPECT_EQ(faceAfter, faceParts) << "parts of one kind keep their order";
    // The stray goes with the others, after every listed part of a lower kind.
    const auto& after = head->children();
    const auto strayAt = std::find(after.begin(), after.end(), &stray->transform()) - after.begin();
    EXPECT_EQ(strayAt, std::count_if(orders.begin(), orders.end(), [](int o) { return o < 5; }));
    for (int kind : {0, 2, 5}) EXPECT_NE(std::find(orders.begin(), orders.end(), kind), orders.end()) << kind;
}

TEST_F(TestToolsTest, TheCrewTemplatesPreviewsDrawAFaceOrABodyOfTheirKind) {
    Open("TestAllCharacters");
    auto* crew = FindFirstObjectByType<ApearanceGenerator>();
    ASSERT_NE(crew, nullptr);
    BodyGenerator* body = crew->Body();
    ASSERT_NE(body, nullptr);
    const auto shown = [](const auto& list) {
        int n = 0;
        for (const auto& entry : list)
            if (entry.obj.Get() && entry.obj.Get()->activeSelf()) ++n;
        return n;
    };
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Press("Crew: woman"));
        EXPECT_EQ(shown(crew->Faces()), 1);
        EXPECT_EQ(shown(crew->Beards()), 0) << "a woman never has a beard";
        for (const HairData& hair : crew->Hairs())
            if (hair.obj.Get()->activeSelf()) {
                EXPECT_EQ(hair.color, HairColor::Black);
            }
        EXPECT_EQ(shown(body->Clothes()), 1) << "a preview of a face draws the body too";

        ASSERT_TRUE(Press("Crew: black man"));
        EXPECT_EQ(shown(crew->Faces()), 1);
        for (const FaceData& face : crew->Faces())
            if (face.obj.Get()->activeSelf() && face.constraints.ConstraintsData)
                for (SkinColor skin : face.constraints.ConstraintsData->allowedSkinColors) {
                    EXPECT_EQ(skin, SkinColor::Black);
                }
    }
    ASSERT_TRUE(Press("Crew: male body"));
    EXPECT_EQ(shown(body->Clothes()), 1);
    EXPECT_EQ(shown(crew->Faces()), 1) << "a body preview leaves the face";
    EXPECT_FLOAT_EQ(body->BodyTransform()->localScale().x, 1);
    ASSERT_TRUE(Press("Crew: female body"));
    EXPECT_FLOAT_EQ(body->BodyTransform()->localScale().x, 0.787f);
}

TEST_F(TestToolsTest, TheItemTesterAddsOnTheCounterRemovesByNameAndScrollsItsList) {
    Open("TestAllItems");
    auto* inventory = FindFirstObjectByType<InventoryManager>();
    ASSERT_NE(inventory, nullptr);
    const std::vector<std::string> names{"Money100", "Money10", "Money1", "WarningLetter", "SecretDocs"};
    EXPECT_TRUE(Shown(names).empty()) << "the list opens on Add or Remove";

    ASSERT_TRUE(Press("Add"));
    EXPECT_EQ(Shown(names), (std::vector<std::string>{"Money100", "Money10", "Money1"}));  // three rows
    ASSERT_TRUE(Press("v"));
    EXPECT_EQ(Shown(names), (std::vector<std::string>{"Money10", "Money1", "WarningLetter"}));
    ASSERT_TRUE(Press("v"));
    EXPECT_EQ(Shown(names), (std::vector<std::string>{"Money1", "WarningLetter", "SecretDocs"}));
    ASSERT_TRUE(Press("v"));  // already at the end
    EXPECT_EQ(Shown(names), (std::vector<std::string>{"Money1", "WarningLetter", "SecretDocs"}));

    ASSERT_TRUE(Press("WarningLetter"));
    EXPECT_TRUE(Shown(names).empty()) << "a pick closes the list";
    ASSERT_EQ(inventory->Items().size(), 1u);
    EXPECT_EQ(inventory->Items()[0].ItemName, "WarningLetter");
    EXPECT_TRUE(inventory->Items()[0].SmallItemObj->activeInHierarchy()) << "added on the counter side";

    ASSERT_TRUE(Press("Remove"));  // the list keeps where it was scrolled to
    ASSERT_TRUE(Press("^"));
    ASSERT_TRUE(Press("^"));
    ASSERT_TRUE(Press("Money100"));  // none on the desk: said, nothing else changes
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no desk item named 'Money100'"));
    EXPECT_EQ(inventory->Items().size(), 1u);
    ASSERT_TRUE(Press("Remove"));
    ASSERT_TRUE(Press("v"));
    ASSERT_TRUE(Press("WarningLetter"));
    EXPECT_TRUE(inventory->Items().empty());
    log.Clear();
}

// Builds the shared box and one form of the tool; the box is open with the form's texts and buttons.
class DialogueFormsTest : public TestToolsTest {
protected:
    DialogueBox* box = nullptr;
    void SetUp() override {
        engine.Assets().Load<Prefab>("prefabs/shell/DialogueBox")->Instantiate();
        box = DialogueBox::GetInstance();
        ASSERT_NE(box, nullptr);
    }
    GameObject* Form(int id) {
        return BuildRoots((R"([{"Name": "Form", "Components": [{"$type": "Test_DialogueBox", "_id": )" +
                           std::to_string(id) + "}]}]")
                              .c_str())
            .front();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        // What the buttons show: the tool's labels are written as they stand, never looked up.
        for (std::size_t i = 0; i < box->CurButtonDataList().size(); ++i) {
            auto* label = box->ButtonAt(i)->GetComponentInChildren<UIText>();
            labels.push_back(label ? label->text : "?");
        }
        return labels;
    }
    std::string Title() const {
        GameObject* title = GameObject::Find("Title");
        auto* label = title ? title->GetComponent<UIText>() : nullptr;
        return label ? label->text : "?";
    }
};

TEST_F(DialogueFormsTest, EachFormShowsItsTitleAndButtons) {
    struct Case {
        int id;
        const char* title;
        std::vector<std::string> buttons;
    } cases[] = {
        {0, "Exit", {}}, {1, "Exit", {"OK"}}, {2, "Exit", {"Yes", "No"}},
        {3, "", {}},     {4, "", {"OK"}},     {5, "", {"Yes", "No"}},
    };
    for (const Case& c : cases) {
        GameObject* form = Form(c.id);
        engine.RunFrames(1);
        EXPECT_TRUE(box->DialogueBoxIsActive()) << c.id;
        EXPECT_EQ(Title(), c.title) << c.id;
        EXPECT_EQ(Labels(), c.buttons) << c.id;
        box->Close();
        Object::Destroy(form);
        engine.RunFrames(1);
    }
}

TEST_F(DialogueFormsTest, TheLastFormLogsItsNoTheBoxEventsAndQuitsOnYes) {
    GameObject* form = Form(5);
    engine.RunFrames(1);
    EXPECT_TRUE(log.Contains("The dialogue box is open"));
    Click(*box->ButtonAt(1));
    EXPECT_TRUE(LoggedLine("No"));
    EXPECT_TRUE(log.Contains("The dialogue box is closed"));
    EXPECT_FALSE(engine.IsQuitting());

    // Disabled, the tool no longer listens to the box.
    form->SetActive(false);
    log.Clear();
    box->ShowAlert("", "other");
    ExpectLogError notAKey{"other in Casual"};
    EXPECT_FALSE(log.Contains("The dialogue box is open"));
    box->Close();

    form->SetActive(true);  // shows its form again
    Click(*box->ButtonAt(0));
    EXPECT_TRUE(LoggedLine("Yes"));
    EXPECT_TRUE(engine.IsQuitting());
}

// Hears the story-ended channel as the ending's listeners would.
struct EndingHeard : IGameEventListenerT<StoryEndedEventData> {
    std::vector<StoryEndedEventData> heard;
    void OnEventRaised(GameObject*, StoryEndedEventData& data) override { heard.push_back(data); }
};

TEST_F(TestToolsTest, TheScriptsSceneRunsItsToolsAndItsEndingButtonsRaiseTheirEndings) {
    auto* channel = engine.Assets().Load<StoryEndedEvent>("data/story/events/StoryEnded");
    ASSERT_NE(channel, nullptr);
    EndingHeard ending;
    channel->AddListener(&ending);
    Open("TestScripts");

    // The verdict channel, raised at the start: rejected first, then approved.
    std::vector<std::string> verdicts;
    for (const LogLine& line : log.Lines())
        if (line.Text.rfind("The documents were", 0) == 0) verdicts.push_back(line.Text);
    EXPECT_EQ(verdicts,
              (std::vector<std::string>{"The documents were rejected", "The documents were approved"}));

    // The localized label shows the general text of its key.
    auto* label = GameObject::Find("LocalizedText")->GetComponent<UIText>();
    EXPECT_EQ(label->text, LocalizationSystem::GetInstance()->GetTextByKey("UI/want_exit_game"));
    EXPECT_FALSE(label->text.empty());

    // The scene's dialogue form is open over the buttons; answer it first.
    auto* box = DialogueBox::GetInstance();
    ASSERT_TRUE(box && box->DialogueBoxIsActive());
    Click(*box->ButtonAt(1));

    ASSERT_TRUE(Press(Test_Ending::NoMoneyLabel));
    ASSERT_TRUE(Press(Test_Ending::FamilyDeadLabel));
    ASSERT_EQ(ending.heard.size(), 2u);
    EXPECT_EQ(ending.heard[0].GameEndingType, GameEndingType::NoMoney);
    EXPECT_EQ(ending.heard[1].GameEndingType, GameEndingType::AllFamilyMembersDied);
    EXPECT_FLOAT_EQ(ending.heard[0].DelayTime, 2);
    channel->RemoveListener(&ending);

    // The probe ends after two seconds of game time, not before.
    auto* probe = FindFirstObjectByType<Test_TextWidth>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->Finished());
    engine.RunGameSeconds(2.1);
    EXPECT_TRUE(probe->Finished());
    log.Clear();
}

TEST_F(TestToolsTest, TheRandomCodesComeInTheirNineShapes) {
    const std::vector<std::string> codes = Test_RandomGenerator::Generate();
    const char* shapes[] = {
        "[A-Z0-9]{12}",
        "[0-9]{12}",
        "[A-Z]{12}",
        "[A-Z0-9]{4}_[A-Z0-9]{4}_[A-Z0-9]{4}",
        "[0-9]{4}\\*\\*[0-9]{4}\\*\\*[0-9]{4}",
        "[A-Z]{4}-[A-Z]{4}-[A-Z]{4}",
        "[A-Z0-9]{15}",
        "[A-Z]{20}",
        "[0-9]{16}",
    };
    ASSERT_EQ(codes.size(), std::size(shapes));
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_TRUE(std::regex_match(codes[i], std::regex(shapes[i]))) << i << ": " << codes[i];
    // Letters and digits mixed: over a few draws both kinds turn up.
    std::string mixed;
    for (int i = 0; i < 10; ++i) mixed += Test_RandomGenerator::Generate()[0];
    EXPECT_TRUE(std::regex_search(mixed, std::regex("[A-Z]")) &&
                std::regex_search(mixed, std::regex("[0-9]")));
}

// A push switched on again starts from nothing: a physics step before its next frame adds no force.
TEST_F(TestToolsTest, TheArrowKeysPushTheTiltBallAndARestartedPushStartsFromNothing) {
    Open("TestScripts");
    GameObject* ball = GameObject::Find("TiltBall");
    ASSERT_NE(ball, nullptr);
    auto* body = ball->GetComponent<Rigidbody2D>();
    auto* tilt = ball->GetComponent<InputAccelerationForce2D>();
    ASSERT_TRUE(body && tilt);
    const Vector3 start = ball->transform().position();
    engine.RunFrames(30);
    EXPECT_EQ(ball->transform().position().x, start.x) << "an untilted table moved the ball";
    EXPECT_EQ(ball->transform().position().y, start.y);

    script.KeyDownAt(Time::FrameCount() + 1, KeyCode::RightArrow);
    engine.RunFrames(30);
    EXPECT_GT(tilt->force().x, 0);
    EXPECT_GT(ball->transform().position().x, start.x + 0.1f);
    EXPECT_EQ(ball->transform().position().y, start.y);

    tilt->SetEnabled(false);
    tilt->SetEnabled(true);
    EXPECT_EQ(tilt->force().x, 0);
    const float coasting = body->velocity().x;
    Rigidbody2D::StepAll(Rigidbody2D::FixedStep);
    EXPECT_LE(body->velocity().x, coasting) << "the step pushed with the force of before";

    script.KeyUpAt(Time::FrameCount() + 1, KeyCode::RightArrow);
    script.KeyDownAt(Time::FrameCount() + 2, KeyCode::UpArrow);
    const float y = ball->transform().position().y;
    engine.RunFrames(30);
    EXPECT_GT(ball->transform().position().y, y + 0.1f);
}

}  // namespace
}  // namespace vk::test
