// The wanted bulletin of the regulation letter, as shipped: the day's wanted faces, or the designer's custom
// looks with their names, one per slot; showing it lets wanted entrants come that day, each wearing one of
// its faces, until the three are used up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "booth/MyGameManager.h"
#include "booth/WantedPage.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/render/WorldTextRenderer.h"
#include "papers/Entrant.h"
#include "support/EngineFixture.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

class WantedPageTest : public EngineTest {
protected:
    WantedPageTest() { engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources"); }
    void Open(int casualDay) {
        ChooseCasual(true);
        engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = casualDay;
        manager = engine.Assets()
                      .Load<Prefab>("prefabs/booth/BoothDayManager")
                      ->Instantiate()
                      ->GetComponent<MyGameManager>();
        page = engine.Assets()
                   .Load<Prefab>("prefabs/booth/WantedPage")
                   ->Instantiate()
                   ->GetComponent<WantedPage>();
        ASSERT_TRUE(manager && page);
        ASSERT_EQ(page->WantedParent().size(), 3u);
    }
    int ShownSlots() const {
        int shown = 0;
        for (const Ref<Transform>& slot : page->WantedParent())
            shown += slot->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // The face printed in slot i (its first child that is neither the name label nor the slot's window), or
    // null.
    GameObject* Face(int i) const {
        for (Transform* child : page->WantedParent()[static_cast<std::size_t>(i)]->children())
            if (child->gameObject().name() != "Name" && child->gameObject().name() != "Mask" &&
                !child->gameObject().IsDestroyRequested())
                return &child->gameObject();
        return nullptr;
    }
    std::string Name(int i) const {
        return page->WantedParent()[static_cast<std::size_t>(i)]
            ->Find("Name")
            ->gameObject()
            .GetComponent<WorldTextRenderer>()
            ->text();
    }
    MyGameManager* manager = nullptr;
    WantedPage* page = nullptr;
};

TEST_F(WantedPageTest, TheDaysThreeWantedFacesArePrintedAndWantedEntrantsMayCome) {
    Open(3);
    ASSERT_EQ(manager->GetWantedEntrantList().size(), 3u);
    EXPECT_FALSE(manager->LetterHasWantedPage);
    page->RenderWantedPersons(false, nullptr, nullptr);
    EXPECT_TRUE(manager->LetterHasWantedPage);
    EXPECT_EQ(ShownSlots(), 3);
    for (int i = 0; i < 3; ++i) {
        GameObject* face = Face(i);
        ASSERT_NE(face, nullptr) << i;
        EXPECT_NEAR(face->transform().localScale().x, 0.36f, 1e-5f);
        EXPECT_NEAR(face->transform().localPosition().y, 0.55f, 1e-5f);
        EXPECT_EQ(Name(i), "");
    }
}

TEST_F(WantedPageTest, CustomLooksShowWithTheirNamesAndExtraLooksBeyondTheSlotsAreLeftOff) {
    Open(0);  // before the wanted days: no faces of the day's own
    EXPECT_TRUE(manager->GetWantedEntrantList().empty());
    page->RenderWantedPersons(false, nullptr, nullptr);
    EXPECT_EQ(ShownSlots(), 0);
    EXPECT_TRUE(manager->LetterHasWantedPage);

    const std::vector<CustomApearnceType> looks = {CustomApearnceType::Western, CustomApearnceType::Soldier};
    const std::vector<std::string> names = {"Rolf Anker", "Ivo Saric"};
    page->RenderWantedPersons(true, &looks, &names);
    EXPECT_EQ(ShownSlots(), 2);
    ASSERT_NE(Face(0), nullptr);
    EXPECT_EQ(Face(0)->name(), "Western");
    EXPECT_EQ(Name(0), "Rolf Anker");
    EXPECT_EQ(Name(1), "Ivo Saric");

    const std::vector<CustomApearnceType> many(4, CustomApearnceType::Western);
    const std::vector<std::string> manyNames(4, "Rolf Anker");
    page->RenderWantedPersons(true, &many, &manyNames);
    EXPECT_EQ(ShownSlots(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The wanted page has 3 slots for 4 wanted persons"));
}

// The random row of the gunman's day called again and again: nobody is wanted before the letter has shown
// its wanted page; afterwards a wanted entrant now and then takes the last face left on it, until none is.
TEST_F(WantedPageTest, OnceThePageIsShownWantedEntrantsComeWithItsFacesUntilTheyAreUsedUp) {
    Open(6);
    std::vector<AppearanceInfo> left = manager->GetWantedEntrantList();
    ASSERT_EQ(left.size(), 3u);
    const auto callTheFirstRow = [&] {
        manager->SetCurrentEntrantIdx(0);
        manager->CallNextEntrant(false);
        std::shared_ptr<Entrant> entrant = manager->CurrentEntrantData();
        manager->DestroyCurrentEntrant();
        return entrant;
    };
    for (int call = 0; call < 30; ++call) {
        const std::shared_ptr<Entrant> entrant = callTheFirstRow();
        ASSERT_NE(entrant, nullptr);
        EXPECT_FALSE(entrant->IsWanted) << "nobody is wanted before the page is shown";
    }
    page->RenderWantedPersons(false, nullptr, nullptr);
    int calls = 0, wanted = 0;
    for (; calls < 300 && !left.empty(); ++calls) {
        const std::shared_ptr<Entrant> entrant = callTheFirstRow();
        ASSERT_NE(entrant, nullptr);
        if (!entrant->IsWanted) continue;
        ++wanted;
        EXPECT_EQ(entrant->DiscrepancyType, DiscrepancyType::IsWanted);
        EXPECT_EQ(static_cast<int>(entrant->AppearanceGroup), left.back().GroupId);
        EXPECT_EQ(entrant->AppearanceId, left.back().EntrantId) << "he wears the last face left on the page";
        left.pop_back();
        ASSERT_EQ(manager->GetWantedEntrantList().size(), left.size());
    }
    EXPECT_EQ(wanted, 3) << "chosen one time in five, the three come well within " << calls << " calls";
    EXPECT_FALSE(manager->WantedEntrantCanExist());
    for (int call = 0; call < 20; ++call) EXPECT_FALSE(callTheFirstRow()->IsWanted) << "no face is left";
}

}  // namespace
}  // namespace vk::test
