// The casual random entrant of resources/ through a whole visit, with the booth's channels of resources/ and
// stand-ins for the desk's document controller, the side window and the soldiers: his look fades in, his
// papers come when they are requested, he answers a declaration, and he leaves by his verdict — or under
// arrest with the soldier — and the exited channel tells the day.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "booth/AppearanceEntrant.h"
#include "booth/ArrestSystem.h"
#include "booth/BoothEventChannels.h"
#include "booth/EntrantVerificationInteraction.h"
#include "core/GameEvent.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "support/EngineFixture.h"
#include "support/FakeBoothServices.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

struct ExitedRecord : IGameEventListenerT<EntrantExitedEventData> {
    void OnEventRaised(GameObject*, EntrantExitedEventData& data) override { got.push_back(data); }
    std::vector<EntrantExitedEventData> got;
};

class EntrantVisitScenarioTest : public EngineTest {
protected:
    EntrantVisitScenarioTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        ChooseCasual(true);
        engine.Assets().Add(std::make_unique<IntVariable>(), "test/Day").Value = 4;
        engine.Assets().Add(std::make_unique<IntVariable>(), "test/ArrestDay").Value = 2;
        GameObject* booth = GameObject::Create("Booth");
        side = booth->AddComponent<FakeSideView>();
        side->walkOutAtOnce = false;
        command = booth->AddComponent<FakeCommandCenter>();
        booth->AddComponent<FakeInventory>();
        booth->AddComponent<CountingPlayerAssets>();
        arrest = BuildTestArrestSystem("test/Day", "test/ArrestDay");
        entered = engine.Assets().Load<GameEvent>("data/booth/events/EntrantEntered");
        exited = engine.Assets().Load<EntrantExitedGameEvent>("data/booth/events/EntrantExited");
        paperRequested = engine.Assets().Load<GameEvent>("data/booth/events/PaperRequested");
        declared =
            engine.Assets().Load<DiscrepancyDetectedGameEvent>("data/booth/events/DiscrepancyDetected");
        verdict = engine.Assets().Load<PassportVerificationData>("data/booth/PassportVerificationData");
        exited->AddListener(&exitedRecord);
    }
    ~EntrantVisitScenarioTest() override { exited->RemoveListener(&exitedRecord); }

    // The entrant as the day manager sets him up: record, controller, look, papers and check.
    void CallEntrant() {
        Prefab* prefab = engine.Assets().Load<Prefab>("prefabs/booth/entrants/RandomEntrant");
        ASSERT_NE(prefab, nullptr);
        entrantObj = prefab->Instantiate();
        ASSERT_NE(entrantObj, nullptr);
        ASSERT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
        controller = entrantObj->GetComponent<EntrantController>();
        check = entrantObj->GetComponent<EntrantVerificationInteraction>();
        // The desk's document controller needs the whole desk: a stand-in takes its place.
        if (auto* desk = dynamic_cast<Component*>(entrantObj->GetComponent<IDocumentController>()))
            Object::DestroyImmediate(desk);
        documents = entrantObj->AddComponent<FakeDocumentController>();
        documents->verdict = verdict;
        documents->AddForm("Passport");
        documents->AddForm("IdCard");
        auto entrant = std::make_shared<Entrant>();
        entrant->DiscrepancyType = DiscrepancyType::ExpiredPassport;
        entrant->Height = 180;
        verdict->VerificationType = PassportVerificationType::None;
        controller->Initialize(entrant, entered, exited, side);
        entrantObj->GetComponent<AppearanceEntrant>()->Initialize(
            entrant, MainStoryName::Casual,
            engine.Assets().Load<Prefab>("prefabs/art/looks/groups/YoungNormalMale_3"), 5.5f, false, nullptr);
        entrantObj->GetComponent<AppearanceEntrant>()->SetAppearanceColorAlpha(0);
        check->Initialize(verdict, nullptr, arrest, entrant, entrant->DiscrepancyType,
                          entrant->TrivialDiscrepancyTypes, nullptr, command, MainStoryName::Casual, false,
                          nullptr);
        side->Initialize(5.5f, entrantObj);
    }
    // He walks in, his look fades in, and the day requests his papers.
    void WalkInAndRequestPapers() {
        side->OnEntrantEntering();
        engine.RunGameSeconds(0.75f);
        paperRequested->Raise();
    }
    // A paper dropped on him: the desk's paper item hands it to the check it finds on his object.
    void HandBack(const char* name) {
        for (auto& form : documents->forms)
            if (form->name() == name)
                entrantObj->GetComponentInChildren<EntrantVerificationInteraction>()->GiveBackDocument(
                    form.Get());
    }

    FakeSideView* side = nullptr;
    FakeCommandCenter* command = nullptr;
    ArrestSystem* arrest = nullptr;
    GameEvent* entered = nullptr;
    EntrantExitedGameEvent* exited = nullptr;
    GameEvent* paperRequested = nullptr;
    DiscrepancyDetectedGameEvent* declared = nullptr;
    PassportVerificationData* verdict = nullptr;
    ExitedRecord exitedRecord;
    GameObject* entrantObj = nullptr;
    EntrantController* controller = nullptr;
    EntrantVerificationInteraction* check = nullptr;
    FakeDocumentController* documents = nullptr;
};

TEST_F(EntrantVisitScenarioTest,
       ADeniedEntrantWithAnExpiredPassportLeavesToTheLeftAfterHandingHisPapersBack) {
    CallEntrant();
    WalkInAndRequestPapers();
    EXPECT_EQ(documents->puts, 1);  // no chat engine here: his first words end at once, the papers come
    EXPECT_EQ(documents->onDesk.size(), 2u);

    DiscrepancyDetectedData found;
    found.DiscrepancyType = DiscrepancyType::ExpiredPassport;
    found.IsCorrectDetection = true;
    declared->Raise(nullptr, found);
    EXPECT_EQ(check->EntrantState, EntrantState::DiscrepancyDetected);
    engine.RunFrames(20);
    EXPECT_TRUE(arrest->IsArrestButtonShown());  // casual arrests begin on day index 2

    HandBack("Passport");  // not stamped yet: he does not take it
    EXPECT_EQ(documents->onDesk.size(), 2u);
    verdict->VerificationType = PassportVerificationType::Rejected;
    HandBack("Passport");
    HandBack("IdCard");
    EXPECT_FALSE(arrest->IsArrestButtonShown());
    ASSERT_EQ(side->exits.size(), 1u);
    EXPECT_TRUE(side->exits[0]);  // denied: to the left
    EXPECT_EQ(controller->VerificationType, 1);
    side->FinishWalkOut();
    ASSERT_EQ(exitedRecord.got.size(), 1u);
    EXPECT_EQ(exitedRecord.got[0].EntrantObj.Get(), entrantObj);
}

TEST_F(EntrantVisitScenarioTest, AnArrestedEntrantWalksOutToTheRightWithHisSoldier) {
    CallEntrant();
    WalkInAndRequestPapers();
    DiscrepancyDetectedData found;
    found.DiscrepancyType = DiscrepancyType::ExpiredPassport;
    found.IsCorrectDetection = true;
    declared->Raise(nullptr, found);
    engine.RunFrames(20);
    arrest->ArrestBtnClicked();
    EXPECT_TRUE(check->IsArrested());
    EXPECT_TRUE(documents->onDesk.empty());
    EXPECT_TRUE(side->exits.empty());
    command->Arrive();  // the soldier reached the office: his figure walks in
    ASSERT_TRUE(engine.RunUntil([&] { return !side->exits.empty(); }, 600));
    EXPECT_FALSE(side->exits[0]);  // arrested: to the right
    EXPECT_EQ(controller->VerificationType, -1);
    side->FinishWalkOut();
    EXPECT_EQ(exitedRecord.got.size(), 1u);
}

}  // namespace
}  // namespace vk::test
