// The automatic player at the real desk: it lays the entrant's passport under the stamp, opens the bar,
// presses the button of the verdict it drew, shuts the bar and carries the papers to the entrant, all with
// its own pointer; with nothing to inspect it does nothing.

#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "desk/Stamp.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "shell/Bot.h"
#include "shell/BotPointer.h"
#include "support/ExpectLogError.h"
#include "support/PaperDeskFixture.h"

namespace vk::test {
namespace {

class BotInspectionTest : public PaperDeskTest {
protected:
    void SetUp() override {
        BuildDesk(0, MainStoryName::Ristova, nlohmann::json::object(),
                  nlohmann::json::array({R"(
          {"Name": "Bot", "Components": [{"$type": "Bot", "_stamp": {"$obj": "Desk/Stamp#Stamp"},
            "_stampOpenClosePoint": {"$obj": "Desk/Stamp/stamp1"},
            "_stampApprovePoint": {"$obj": "Desk/Stamp/green_button"},
            "_stampDenyPoint": {"$obj": "Desk/Stamp/red_button"},
            "_discrepancyButtonDataList": [{"Discrepancy": "ExpiredPassport", "Button": {"$obj": "Declare"}}]}]})"_json,
                                         R"({"Name": "Declare"})"_json}));
        BuildBoothRecords();
        bot = Bot::GetInstance();
        stamp = desk->GetComponentInChildren<Stamp>();
        ASSERT_TRUE(bot && stamp);
        shared = dynamic_cast<PassportVerificationData*>(
            engine.Assets().Load("data/booth/PassportVerificationData"));
        shared->VerificationType = PassportVerificationType::None;
    }
    // The paper records of the booth, without building the desk again.
    void BuildBoothRecords() {
        Countries::LoadMainStoryData(MainStoryName::Ristova);
        passports = dynamic_cast<PassportTemplateObjList*>(
            engine.Assets().Load("data/booth/PassportTemplateObjList"));
        passports->LoadMainStoryData(MainStoryName::Ristova);
        templates.PassportTemplateList = passports;
        templates.DocumentTemplateList = dynamic_cast<DocumentTemplateObjList*>(
            engine.Assets().Load("data/booth/DocumentTemplateObjList"));
        verdict = &engine.Assets().Add(std::make_unique<PassportVerificationData>(), "data/test/Verdict");
        givenBack = &engine.Assets().Add(std::make_unique<IntGameEvent>(), "data/test/GivenBack");
        papersPut = &engine.Assets().Add(std::make_unique<GameEvent>(), "data/test/PapersPut");
        putAgain = &engine.Assets().Add(std::make_unique<GameEvent>(), "data/test/PutAgain");
    }

    Bot* bot = nullptr;
    Stamp* stamp = nullptr;
    PassportVerificationData* shared = nullptr;
};

TEST_F(BotInspectionTest, AnEntrantWithoutPapersEndsTheInspectionAtOnceWithNoVerdict) {
    GameObject* stranger = GameObject::Create("Stranger");
    bot->CheckPressStampGiveBacDocs(stranger, shared);
    engine.RunGameSeconds(3);
    EXPECT_EQ(shared->VerificationType, PassportVerificationType::None);
    EXPECT_FALSE(stamp->StampIsOpen());
}

// Seeds 1 and 2 draw a denial and an approval.
class BotInspectionVerdictTest : public BotInspectionTest, public ::testing::WithParamInterface<int> {};

TEST_P(BotInspectionVerdictTest, ACleanEntrantGetsNoDeclarationsButTheStampOfTheDrawnVerdict) {
    int declared = 0;
    GameObject::Find("Declare")->AddComponent<Button>()->onClick.AddListener([&declared] { ++declared; });
    // Every kind of paper, so the passport lies under others on the counter and must be dug out.
    DocumentController* papers = MakeEntrant(EveryPaperRecord());
    papers->PutDocuments();
    drag->SetDragActivation(true);  // the day lets papers be moved once they are down
    engine.RunGameSeconds(1);       // the papers slide in
    GameObject* passport = papers->PassportObjData()->InCheckingObj.Get();
    Random::InitState(GetParam());
    bot->CheckPressStampGiveBacDocs(entrantObj, shared);
    engine.RunGameSeconds(8);
    ASSERT_NE(shared->VerificationType, PassportVerificationType::None);
    SpriteRenderer* mark = passport->GetComponent<PassportStamp>()->PrintedMark();
    ASSERT_TRUE(mark->gameObject().activeSelf()) << "the press missed the passport";
    EXPECT_EQ(mark->sprite(),
              stamp->MarkSprite(shared->VerificationType == PassportVerificationType::Approved));
    EXPECT_FALSE(stamp->StampIsOpen());  // shut again before the papers go back
    EXPECT_EQ(declared, 0);
    // Every paper was carried back across the counter: none is left open on the desk.
    for (const auto& pair : papers->DocumentObjDataList()) {
        const GameObject* open = pair.InCheckingObj.Get();
        ASSERT_NE(open, nullptr);
        EXPECT_LT(Pos(open).x, 0) << open->name() << " still open";
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, BotInspectionVerdictTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace vk::test
