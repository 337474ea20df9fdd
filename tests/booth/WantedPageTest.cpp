// The wanted bulletin of the regulation letter, as shipped: the day's wanted faces, or the designer's custom
// looks with their names, one per slot; showing it lets wanted entrants come that day.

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
    // The face printed in slot i (its first child that is not the name label), or null.
    GameObject* Face(int i) const {
        for (Transform* child : page->WantedParent()[static_cast<std::size_t>(i)]->children())
            if (child->gameObject().name() != "Name" && !child->gameObject().IsDestroyRequested())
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

}  // namespace
}  // namespace vk::test
