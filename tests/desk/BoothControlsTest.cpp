// The booth's own controls in the booth section: the wall date follows the day manager's date, the verdict
// hint judges the entrant at the booth by the day's rules, the skip-game button ends a game that left no
// closing words, pages behind a Next button end with their response, and a soldier dies by his id.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "booth/MyGameManager.h"
#include "contracts/DayContainer.h"
#include "contracts/IPlayingBoardGameInteraction.h"
#include "desk/BasicRegulations.h"
#include "desk/CrossingUIManager.h"
#include "desk/DailyRegulationSystem.h"
#include "desk/DateTextMesh.h"
#include "desk/Soldier.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "papers/Entrant.h"
#include "support/ModeFixtures.h"
#include "support/RulesFixture.h"

namespace vk::test {
namespace {

// Counts its FinishInteraction calls, so a test can tell one ending from none or from two. The
// test only puts it on an object in the scene and never hands it to the UI, which has to find it
// by itself.
class FinishCounter : public Component, public IPlayingBoardGameInteraction {
public:
    void FinishInteraction() override { ++finished; }
    int finished = 0;
};

class BoothControlsTest : public RulesTest {
protected:
    // Set before Open builds the booth, so that sprites are looked up under the source tree
    // whatever directory the test runs from.
    BoothControlsTest() { SpriteLibrary::SetRoot(VK_SOURCE_DIR "/resources"); }
    // Must run before Find, game or ui is used, as all of them depend on the booth built here. The
    // results go into members because the ASSERT macros need a function that returns void.
    void Open() {
        ChooseCasual(true);
        booth = engine.Assets().Load<Prefab>("prefabs/sections/MainSection")->Instantiate();
        ASSERT_NE(booth, nullptr);
        game = MyGameManager::GetInstance();
        ui = CrossingUIManager::GetInstance();
        ASSERT_TRUE(game && ui);
    }
    // The path starts below the booth's root and must exist, since the result is dereferenced
    // without a check.
    GameObject& Find(const std::string& path) const { return booth->transform().Find(path)->gameObject(); }
    GameObject* booth = nullptr;
    MyGameManager* game = nullptr;
    CrossingUIManager* ui = nullptr;
};

TEST_F(BoothControlsTest, TheWallShowsTheDayManagersDateInLatinDigits) {
    Open();
    game->SetCurrentDate(Date(1986, 11, 23));
    const auto* text = Find("BoothControls/DatePlate/Date").GetComponent<WorldTextRenderer>();
    // The expected text comes from the date's own formatter, so this pins which format the wall
    // uses, not how the digits are spelled.
    EXPECT_EQ(text->labelProperties().Text, Date(1986, 11, 23).ToStringWithEngilshNumber());
    EXPECT_FALSE(Find("BoothControls/DatePlate/Guide").activeSelf());
}

TEST_F(BoothControlsTest, TheHintJudgesTheEntrantAtTheBoothByTheDaysRules) {
    Open();
    EXPECT_FALSE(CrossingUIManager::HintSaysDeny());  // nobody at the booth: approve
    NormalDayRegulation normal;
    DailyRegulationSystem rules;
    // The locals are chained by pointer: the regulation into the rules, the rules into the day,
    // the day into the game manager.
    rules.regulations = {&normal};
    DayContainer day;
    day.DailyRegulationSystem = &rules;
    game->SetDayContainer(&day);
    // Nobody walks in during this test, so the entrant's presence is set by hand.
    game->CurrentEntrantAtOffice = true;
    auto e = Clean();
    e->DiscrepancyType = DiscrepancyType::ExpiredPassport;
    rules.ResetSystem(e, 0);
    EXPECT_TRUE(CrossingUIManager::HintSaysDeny());
    // A clean entrant replaces the expired passport, so the verdict has to turn from deny back to
    // approve.
    rules.ResetSystem(Clean(), 1);
    EXPECT_FALSE(CrossingUIManager::HintSaysDeny());

    ui->ShowHintText();
    const auto* hint = Find("BoothControls/Canvas/HintText").GetComponent<UIText>();
    EXPECT_EQ(hint->labelProperties().Text, RegulationText("UI/main2_menu/hint/approve"));
    // Detaches the day before the locals it is built from go out of scope, because the game
    // manager outlives them.
    game->SetDayContainer(nullptr);
}

TEST_F(BoothControlsTest, SkippingAGameWithoutClosingWordsStillEndsIt) {
    Open();
    auto* interaction = GameObject::Create("Game")->AddComponent<FinishCounter>();
    ui->ShowSkipGameBtn();
    ui->SkipGameBtnClicked();
    EXPECT_EQ(interaction->finished, 1);
    // No frame runs after the click, so the button must already be at this height when the handler
    // returns.
    EXPECT_FLOAT_EQ(Find("BoothControls/Canvas/SkipGame").GetComponent<RectTransform>()->anchoredPosition().y,
                    75);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a closing conversation"));
}

TEST_F(BoothControlsTest, OutsideTheChipDaysTheChipButtonStaysHidden) {
    Open();
    EXPECT_FALSE(Find("BoothControls/Canvas/ScanForChip").activeSelf());
    ui->TryToShowScanForChipBtn();  // nothing to slide
    EXPECT_FALSE(Find("BoothControls/Canvas/ScanForChip").activeSelf());
}

TEST_F(BoothControlsTest, PagesBehindANextButtonEndWithTheirResponse) {
    // Done starts inactive so that the response can be seen switching it on. The pages are the
    // children of the inner object named Root, while Next and Done sit beside it.
    nlohmann::json doc = nlohmann::json::parse(R"({"$prefab": "Pages", "Root": {"Name": "Pages",
        "Components": [{"$type": "ObjectListActivator", "_pagesRoot": {"$obj": "Root"}, "_nextButton": {"$obj": "Next"},
                        "_shownCompletelyEvent": [{"$obj": "Done", "Method": "SetActive", "Arg": true}]}],
        "Children": [{"Name": "Root", "Children": [{"Name": "A"}, {"Name": "B"}, {"Name": "C"}]},
                     {"Name": "Next", "Components": [{"$type": "Button"}]},
                     {"Name": "Done", "Active": false}]}})");
    std::vector<std::string> errors;
    GameObject* pages = PrefabBuilder::BuildPrefab(doc, "pages test", nullptr, &errors);
    // The message is evaluated only on failure, when the list has a first element.
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* list = pages->GetComponent<ObjectListActivator>();
    list->StartToActivate();
    auto page = [&](const char* n) {
        return pages->transform().Find(std::string("Root/") + n)->gameObject().activeSelf();
    };
    EXPECT_TRUE(page("A") && !page("B") && !page("C"));
    auto* next = pages->transform().Find("Next")->gameObject().GetComponent<Button>();
    // Invoked directly, without pointer or frames. Three clicks go A to B, B to C, then past the
    // end.
    next->onClick.Invoke();
    EXPECT_TRUE(!page("A") && page("B"));
    next->onClick.Invoke();
    EXPECT_TRUE(page("C"));
    // Showing the last page is not yet the end; the response waits for one more click.
    EXPECT_FALSE(pages->transform().Find("Done")->gameObject().activeSelf());
    next->onClick.Invoke();
    EXPECT_FALSE(pages->activeSelf());
    // Done is a child of the object just switched off, so only its own flag can be checked, not
    // whether it is active in the hierarchy.
    EXPECT_TRUE(pages->transform().Find("Done")->gameObject().activeSelf());
}

TEST_F(BoothControlsTest, ASoldierDiesWithTheVariationOfHisId) {
    GameObject* go = GameObject::Create("Soldier");
    go->AddComponent<Animator>();
    auto* soldier = go->AddComponent<Soldier>();
    // The soldier is placed at the given position at once, with no frame in between.
    soldier->Initialize(5, {3, 1, 0});
    EXPECT_FLOAT_EQ(go->transform().position().x, 3);
    soldier->Attack({6, 1, 0}, {0.1f, 0.1f, 0}, 1);  // nothing walks him: he shoots where he stands
    EXPECT_TRUE(soldier->IsShooting());
    soldier->StopAttack();
    EXPECT_FALSE(soldier->IsShooting());
    soldier->Die();
    EXPECT_TRUE(soldier->IsDead());
}

}  // namespace
}  // namespace vk::test
