// The online fronts as core finds them: placed in the scene, they are the services core reports to.

#include <gtest/gtest.h>

#include "core/IAnalyticsManager.h"
#include "core/IPlayerPrefsManager.h"
#include "core/SceneService.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "online/AnalyticsManager.h"
#include "online/FW_PlayerPrefsMaganer.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

using OnlineServicesTest = test::EngineTest;

// The lookups are made by interface, first in an empty scene, where they give null, and then with
// both fronts placed. They must return the very components that were added, since the rest of the
// test works through these pointers.
TEST_F(OnlineServicesTest, CoreReachesTheFrontsOfTheSceneAndNothingWithoutThem) {
    EXPECT_EQ(FindSceneService<IAnalyticsManager>(), nullptr);
    EXPECT_EQ(FindSceneService<IPlayerPrefsManager>(), nullptr);

    GameObject* go = GameObject::Create("Online");
    auto* analytics = go->AddComponent<AnalyticsManager>();
    auto* prefs = go->AddComponent<FW_PlayerPrefsMaganer>();
    ASSERT_EQ(FindSceneService<IAnalyticsManager>(), analytics);
    ASSERT_EQ(FindSceneService<IPlayerPrefsManager>(), prefs);

    // One event goes through the interface and one through the component, and both must land in
    // the same list in the order sent. Only the first is an error, so the critical count is 1 of
    // 2.
    FindSceneService<IAnalyticsManager>()->DesignAnalyticsLogErrorEvent(AnalyticsErrorSeverity::Critical,
                                                                        "UI/nope in Casual");
    analytics->DesignAnalyticsLogDesignEvent("day:start");
    ASSERT_EQ(analytics->SentEvents().size(), 2u);
    EXPECT_EQ(analytics->SentEvents()[0].Name, "UI/nope in Casual");
    EXPECT_EQ(analytics->CountErrors(AnalyticsErrorSeverity::Critical), 1);

    // The language is set through the interface and read back from the stored preference and the
    // static getter, which must agree.
    FindSceneService<IPlayerPrefsManager>()->SetPlayerLanguage("PerFa");
    EXPECT_EQ(Preferences::GetString(FW_PlayerPrefsMaganer::PlayerLanguageKey), "PerFa");
    EXPECT_EQ(FW_PlayerPrefsMaganer::PlayerLanguage(), "PerFa");
}

}  // namespace
}  // namespace vk
