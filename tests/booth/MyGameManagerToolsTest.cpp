// The booth day manager and the tools' buttons that come by themselves: on set days of the base story the
// papers on the desk bring the fingerprint button to entrants from Bost and the body-scan button to
// foreigners (day 7) and to entrants from Denber (days 10 and 11). The other stories and the casual mode
// leave the buttons to the declaration panel.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "booth/MyGameManager.h"
#include "contracts/IXRaySystem.h"
#include "core/Variables.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "papers/Countries.h"
#include "papers/Entrant.h"
#include "support/EngineFixture.h"
#include "support/FakeBoothServices.h"
#include "support/ModeFixtures.h"

namespace vk::test {
namespace {

// Counts the calls that bring the body-scan button and ignores the rest of the interface, so a
// test can tell one call from none or from two.
class FakeBodyScanner : public Component, public IXRaySystem {
public:
    void Initialize(TrivialDiscrepancyType, bool, XRayCustumThing, DiscrepancyType, int,
                    IDailyRegulationSystem*) override {}
    void Activate() override {}
    void Deactivate() override {}
    void ShowXRayBtn() override { ++buttonShown; }
    int buttonShown = 0;
};

// One run of the suite. When casual is set the tests call ChooseCasual and never read story;
// bringsButtons masks the expected counts of every row.
struct Story {
    const char* name;
    bool casual;
    MainStoryName story;
    bool bringsButtons;
};

// googletest finds this overload by the argument's namespace and prints the story's name in
// failure messages; without it the struct would be dumped as raw bytes.
void PrintTo(const Story& s, std::ostream* os) {
    *os << s.name;
}

class MyGameManagerToolButtonsTest : public EngineTest, public ::testing::WithParamInterface<Story> {
protected:
    // The resource root has to be set before the tests load assets by relative path, and the fakes
    // are in the scene before either test instantiates the booth prefab.
    MyGameManagerToolButtonsTest() {
        engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources");
        GameObject* services = GameObject::Create("Booth");
        services->AddComponent<CountingPlayerAssets>();
        services->AddComponent<FakeInventory>();
        fingerprints = services->AddComponent<FakeFingerprints>();
        body = services->AddComponent<FakeBodyScanner>();
    }
    FakeFingerprints* fingerprints = nullptr;
    FakeBodyScanner* body = nullptr;
};

TEST_P(MyGameManagerToolButtonsTest, ThePapersOnTheDeskBringAToolButtonOnTheBaseStorysSetDays) {
    const Story& s = GetParam();
    if (s.casual)
        ChooseCasual(true);
    else
        ChooseMainStory(s.story);
    // The rows below change the day through this loaded variable. It starts at 1 so that the
    // entrant is called on a day outside the table.
    IntVariable* dayNumber = engine.Assets().Load<IntVariable>("data/core/DayNumber");
    dayNumber->Value = 1;
    GameObject* booth = engine.Assets().Load<Prefab>("prefabs/booth/BoothDayManager")->Instantiate();
    ASSERT_NE(booth, nullptr);
    auto* manager = booth->GetComponent<MyGameManager>();
    ASSERT_TRUE(manager && manager->DayContainer());
    // One entrant serves the whole table: the loop rewrites his country and the day number, then
    // puts the papers again, so no new call is needed for each row.
    manager->CallNextEntrant(false);
    ASSERT_TRUE(manager->CurrentEntrantAtOffice);
    ASSERT_NE(Countries::GetMainCountry(), nullptr);
    const std::string home = Countries::GetMainCountry()->CountryName;

    struct Row {
        int day;
        std::string country;
        bool fingerprintButton, scanButton;
    };
    // Each set day stands beside its neighbours: Bost brings the fingerprint button on day 5 but
    // not on 4 or 6, and Denber the scan on 10 and 11 but not on 9 or 12. On day 7 the home
    // country is the counterexample to Bost and Ezireta.
    const Row rows[] = {
        {5, "Bost", true, false},     {5, "Denber", false, false}, {4, "Bost", false, false},
        {6, "Bost", false, false},    {7, "Bost", false, true},    {7, "Ezireta", false, true},
        {7, home, false, false},      {8, "Bost", false, false},   {10, "Denber", false, true},
        {11, "Denber", false, true},  {10, "Bost", false, false},  {9, "Denber", false, false},
        {12, "Denber", false, false},
    };
    for (const Row& r : rows) {
        dayNumber->Value = r.day;
        manager->CurrentEntrantData()->CountryName = r.country;
        // Cleared for each row, so an expected 1 means exactly one call for these papers and not a
        // sum over earlier rows.
        fingerprints->buttonShown = body->buttonShown = 0;
        manager->OnPapersPut();
        // The && binds tighter than the ?:, so day 5 with Bost expects 1 under Ristova and 0 under
        // TessuqeVirus or Casual.
        EXPECT_EQ(fingerprints->buttonShown, s.bringsButtons && r.fingerprintButton ? 1 : 0)
            << s.name << " day " << r.day << " " << r.country;
        EXPECT_EQ(body->buttonShown, s.bringsButtons && r.scanButton ? 1 : 0)
            << s.name << " day " << r.day << " " << r.country;
        EXPECT_TRUE(fingerprints->active) << "the papers arm the fingerprint tool";
    }
    manager->DestroyCurrentEntrant();
}

// The papers' generator plants the false name; the day manager hands it to the fingerprint tool, so nothing
// of the last entrant's alias survives the next call.
TEST_P(MyGameManagerToolButtonsTest, TheDayManagerHandsTheEntrantsAliasToTheFingerprintTool) {
    const Story& s = GetParam();
    if (s.casual)
        ChooseCasual(true);
    else
        ChooseMainStory(s.story);
    engine.Assets().Load<IntVariable>("data/core/DayNumber")->Value = 1;
    GameObject* booth = engine.Assets().Load<Prefab>("prefabs/booth/BoothDayManager")->Instantiate();
    ASSERT_NE(booth, nullptr);
    auto* manager = booth->GetComponent<MyGameManager>();
    ASSERT_TRUE(manager && manager->DayContainer());
    // Planted before the call, so a manager that never wrote the alias would leave this text
    // behind and the comparison below would fail.
    fingerprints->alias = "left over from the last entrant";
    manager->CallNextEntrant(false);
    ASSERT_TRUE(manager->CurrentEntrantAtOffice);
    // The generator is looked up through the current entrant's index in the day's list, so the
    // expected alias comes from the same row the manager called. An index out of range makes at()
    // throw.
    const auto& row =
        manager->DayContainer()->List.at(static_cast<std::size_t>(manager->CurrentEntrantIdx()));
    const DocumentGenerator* generator = row.DocumentGenerator.Get();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(fingerprints->alias, generator->_alias);
    manager->DestroyCurrentEntrant();
}

// Both tests run once per story. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Modes, MyGameManagerToolButtonsTest,
                         ::testing::Values(Story{"Ristova", false, MainStoryName::Ristova, true},
                                           Story{"TessuqeVirus", false, MainStoryName::TessuqeVirus, false},
                                           Story{"Casual", true, MainStoryName::Casual, false}),
                         [](const ::testing::TestParamInfo<Story>& info) { return info.param.name; });

}  // namespace
}  // namespace vk::test
