// Ships of the sea-border chapter in the real game scene. Played by hand: when a ship's papers come onto
// the counter, the duty his cargo owes lies beside them as bundles of notes (10 rice and 2 rifles owe
// 10 x 2 + 2 x 7 = 34, or 51 on a route the day's rule charges half as much again); while he is at the
// booth his ship outside shows his code and flag; when he leaves approved the bundles fly to the money bar
// (the treasury grows by the duty) and his ship sails on, when he leaves denied they slide off the desk and
// his ship turns back; either way none stays for the next ship. The line of ships outside: one ship per row
// of the day in batches of 20, the next batch built when one is used up.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "booth/BaseEntrantController.h"
#include "booth/MoneyBundle.h"
#include "booth/StoryDays.h"
#include "contracts/IDialogueBox.h"
#include "core/LocalizationSystem.h"
#include "core/SceneService.h"
#include "desk/CargoItemData.h"
#include "desk/InventoryManager.h"
#include "economy/DecideSideEffectController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldTextRenderer.h"
#include "engine/ui/UIText.h"
#include "papers/EntrantCreator.h"
#include "story/OutsideKelvoraController.h"
#include "story/OutsideLocationController.h"
#include "story/OutsideShip.h"
#include "support/ByHandFixture.h"

namespace vk::test {
namespace {

constexpr const char* kBundles[] = {"Kelvora_Money100Bundle", "Kelvora_Money10Bundle",
                                    "Kelvora_Money1Bundle"};

class SeaBorderShipTest : public ByHandBoothTest {
protected:
    // The chapter's second day (no lessons over it), its first ship the one with rice and rifles; with a
    // coefficient other than 1 the day charges every route that much.
    void Open(float routeCoefficient, std::size_t rows = 0, int dayIndex = 1,
              const std::string& firstShip = "RiceAndRifles") {
        auto* days = engine.Assets().Load<StoryDays>("data/booth/days/StraitofKelvora");
        ASSERT_NE(days, nullptr);
        ASSERT_GT(days->DayContainers.size(), static_cast<std::size_t>(dayIndex));
        DayContainer& day = days->DayContainers[dayIndex];
        if (rows) day.List.resize(rows, day.List.front());
        day.List.at(0).EntrantCreator = Ref<EntrantCreator>(
            engine.Assets().Load<EntrantCreator>("data/booth/creators/ships/" + firstShip));
        if (routeCoefficient != 1) {
            auto rule = std::make_unique<TodayCountriesDuty>();
            CountryDuty row;
            row.ExtraCoef = routeCoefficient;
            row.AllSourceCountry = true;
            row.AllDestCountry = true;
            rule->_countryDuties.push_back(row);
            day.HasTodayCountriesDuty = true;
            day.TodayCountriesDuty =
                Ref<ITodayCountriesDuty>(&engine.Assets().Add(std::move(rule), "test/EveryRouteDuty"));
        }
        OpenByHand(MainStoryName::StraitofKelvora, dayIndex);
        ships = FindFirstObjectByType<OutsideKelvoraController>();
        params = DecideSideEffectController::GetInstance();
        ASSERT_TRUE(ships && params);
        ASSERT_TRUE(params->StoryHasParameters());
    }

    // The notes of each duty bundle on the desk, by bundle name (kinds without a bundle left out).
    static std::map<std::string, int> BundlesOnTheDesk() {
        std::map<std::string, int> notes;
        const InventoryManager* inventory = InventoryManager::GetInstance();
        if (!inventory) return notes;
        for (const char* name : kBundles)
            for (const ItemGroupData& item : inventory->FindAllItemsByName(name))
                if (const GameObject* counter = item.SmallItemObj.Get())
                    if (const auto* bundle = counter->GetComponent<MoneyBundle>())
                        notes[name] += bundle->Count();
        return notes;
    }

    // The player lifts the notes and the ship's other papers off his passport onto the far side of the
    // desk.
    void MoveTheBundlesAndShipPapersAside() {
        const InventoryManager* inventory = InventoryManager::GetInstance();
        ASSERT_NE(inventory, nullptr);
        const Vector3 aside = stamp->GetUnderStampWorldPoint() + Vector3{4.5f, -2.5f, 0};
        for (const char* name : kBundles)
            for (const ItemGroupData& item : inventory->FindAllItemsByName(name))
                if (const GameObject* counter = item.SmallItemObj.Get();
                    counter && counter->activeInHierarchy())
                    DragWorld(counter->transform().position(), aside);
        const DocumentController::DocumentObjData* passport = Papers()->PassportObjData();
        for (const auto& pair : Papers()->DocumentObjDataList())
            if (&pair != passport)
                if (const GameObject* counter = pair.OnDeskObj.Get(); counter && counter->activeInHierarchy())
                    DragWorld(counter->transform().position(), aside);
        engine.RunGameSeconds(0.5f);
    }

    void PlayTheShip(bool approve) {
        if (!manager->CurrentEntrantAtOffice) CallTheNextEntrant();
        ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600)) << "no papers on the counter";
        engine.RunGameSeconds(1);
        dutyOnTheCounter = BundlesOnTheDesk();
        MoveTheBundlesAndShipPapersAside();
        PlayTheEntrantAtTheBooth(approve);
        ASSERT_EQ(Verdict(),
                  approve ? PassportVerificationType::Approved : PassportVerificationType::Rejected);
        ASSERT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 3600))
            << "the ship never left";
        engine.RunGameSeconds(3);
    }

    void CheckTheLine(std::size_t rows);

    std::map<std::string, int> dutyOnTheCounter;
    OutsideKelvoraController* ships = nullptr;
    DecideSideEffectController* params = nullptr;
};

TEST_F(SeaBorderShipTest, TheCargoDutyLiesOnTheCounterAndLeavesTheDeskWithAnApprovedShip) {
    Open(1);
    const int treasury = params->GetValueof(DecideSideEffectParameter::IranMoney);
    CallTheNextEntrant();
    ASSERT_TRUE(FastUntil([&] { return manager->PapersPuted; }, 3600)) << "no papers on the counter";
    OutsideShip* ship = ships->CurrentShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->ShipCodeTM->text(), manager->CurrentEntrantData()->ShipCode);
    EXPECT_TRUE(ship->FlagShown());
    ASSERT_NE(ship->FlagSR->sprite(), nullptr) << "China has no flag on the pole";
    const float inspectX = ship->RootTransform().position().x;
    PlayTheShip(true);
    EXPECT_EQ(dutyOnTheCounter,
              (std::map<std::string, int>{{"Kelvora_Money10Bundle", 3}, {"Kelvora_Money1Bundle", 4}}));
    EXPECT_TRUE(BundlesOnTheDesk().empty()) << "the approved ship's duty stayed on the desk";
    EXPECT_EQ(params->GetValueof(DecideSideEffectParameter::IranMoney), treasury + 34);
    EXPECT_GT(ship->RootTransform().position().x, inspectX) << "the approved ship did not sail on";
}

TEST_F(SeaBorderShipTest, ARouteChargedHalfAgainOwesFiftyOneAndADeniedShipsBundlesSlideOff) {
    Open(1.5f);
    PlayTheShip(false);
    EXPECT_EQ(dutyOnTheCounter,
              (std::map<std::string, int>{{"Kelvora_Money10Bundle", 5}, {"Kelvora_Money1Bundle", 1}}));
    EXPECT_TRUE(BundlesOnTheDesk().empty()) << "the denied ship's duty stayed on the desk";
}

// A home ship (12 rice owe 24) pays on day index 5; on the blockade days 6 and 7 (the scene's blockade
// condition holds) an alert tells the player the duty is lost, and the bundles leave the desk with him.
TEST_F(SeaBorderShipTest, DuringTheBlockadeAHomeShipsDutyIsLostWithAnAlertAndLeavesTheDesk) {
    for (int dayIndex : {5, 6}) {
        SCOPED_TRACE(dayIndex);
        Open(1, 0, dayIndex, "HomeFish");
        const bool blockade = dayIndex == 6;
        const int treasury = params->GetValueof(DecideSideEffectParameter::IranMoney);
        PlayTheShip(true);
        EXPECT_EQ(dutyOnTheCounter,
                  (std::map<std::string, int>{{"Kelvora_Money10Bundle", 2}, {"Kelvora_Money1Bundle", 4}}));
        EXPECT_EQ(params->GetValueof(DecideSideEffectParameter::IranMoney), treasury + (blockade ? 0 : 24));
        EXPECT_TRUE(BundlesOnTheDesk().empty()) << "his duty stayed for the next ship";
        IDialogueBox* box = FindSceneService<IDialogueBox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->DialogueBoxIsActive(), blockade);
        if (!blockade) continue;
        const std::string alert = LocalizationSystem::GetInstance()->GetTextByKey(
            MainStoryName::StraitofKelvora, IDialogueBox::Message::YouAreBlockadeAndCanNotGetThisdShipMoney);
        bool said = false;
        for (const UIText* text : dynamic_cast<Component*>(box)->GetComponentsInChildren<UIText>())
            said = said || text->text == alert;
        EXPECT_TRUE(said) << alert;
    }
}

// What passes the booth by car or as a scripted soldier has no ship: the line outside stays where it is.
TEST_F(SeaBorderShipTest, CarsAndScriptedSoldiersMoveNoShip) {
    Open(1, 3);
    auto* outside = FindFirstObjectByType<OutsideLocationController>();
    ASSERT_NE(outside, nullptr);
    ships->OnNextEntrant();
    ASSERT_EQ(ships->CurShipIdx(), 0);
    auto* car = GameObject::Create("ByCar")->AddComponent<EntrantController>();
    car->CommingWithCar = true;
    NextEntrantEventData byCar;
    byCar.BaseEntrantController = car;
    outside->OnNextEntrant(nullptr, byCar);
    EXPECT_EQ(ships->CurShipIdx(), 0) << "by car";
    NextEntrantEventData soldier;
    soldier.EntrantData = std::make_shared<Entrant>();
    soldier.EntrantData->HasCustomApearance = true;
    soldier.EntrantData->CustomEntrantType = CustomApearnceType::Soldier;
    outside->OnNextEntrant(nullptr, soldier);
    EXPECT_EQ(ships->CurShipIdx(), 0) << "a scripted soldier";
    NextEntrantEventData walker;
    walker.EntrantData = std::make_shared<Entrant>();
    outside->OnNextEntrant(nullptr, walker);
    EXPECT_EQ(ships->CurShipIdx(), 1) << "a man on foot brings the next ship";
}

// The line of a day with that many rows, ships called on without entrants at the booth.
void SeaBorderShipTest::CheckTheLine(std::size_t rows) {
    {
        Open(1, rows);
        ASSERT_EQ(ships->Ships().size(), 20u);
        EXPECT_EQ(ships->CurShipIdx(), -1);
        // Each ship waits 0.7 behind the one before it.
        const auto& line = ships->Ships();
        EXPECT_NEAR(line[0]->RootTransform().position().x - line[1]->RootTransform().position().x,
                    line[0]->Length() + 0.7f, 1e-4f);
        for (int i = 0; i < 20; ++i) ships->OnNextEntrant();
        EXPECT_EQ(ships->CurShipIdx(), 19);
        EXPECT_EQ(ships->BatchCount(), 1);
        ships->OnNextEntrant();
        EXPECT_EQ(ships->BatchCount(), 2);
        EXPECT_EQ(ships->CurShipIdx(), 0);
        ASSERT_EQ(ships->Ships().size(), rows - 20);
        if (rows == 20) {
            // An empty batch: labels and the sail-off find no ship.
            ships->SetCurOutsideShipCode("ABCD-1234");
            ships->SetCurOutsideShipFlagAndShow("China");
            ships->OnEntrantExited(true);
            EXPECT_EQ(ships->CurrentShip(), nullptr);
            return;
        }
        OutsideShip* first = ships->CurrentShip();
        ASSERT_NE(first, nullptr);
        engine.RunGameSeconds(ships->_moveShipAnimTime + 0.2f);
        EXPECT_NEAR(first->RootTransform().position().x, ships->_inspectPoint->position().x, 1e-3f)
            << "the next batch's first ship did not slide to inspection";

        // A denied ship is moved onto the reject line's height, turned and sails there.
        const bool flipped = first->ShipSR->flipX();
        ships->OnEntrantExited(false);
        EXPECT_FLOAT_EQ(first->RootTransform().position().y, ships->_rejectPoint->position().y);
        EXPECT_NE(first->ShipSR->flipX(), flipped);
        engine.RunGameSeconds(ships->_approveRejectShipAnimTime + 0.2f);
        EXPECT_NEAR(first->RootTransform().position().x, ships->_rejectPoint->position().x, 1e-3f);
    }
}

TEST_F(SeaBorderShipTest, TwentyFiveRowsMakeABatchOfTwentyThenOneOfFive) {
    CheckTheLine(25);
}

TEST_F(SeaBorderShipTest, TwentyRowsLeaveTheSecondBatchEmpty) {
    CheckTheLine(20);
}

}  // namespace
}  // namespace vk::test
