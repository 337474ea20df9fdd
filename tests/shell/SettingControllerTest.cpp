// The date-format setting: stored in the preferences and read by every numeric date.

#include "shell/SettingController.h"

#include <gtest/gtest.h>

#include "core/Date.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/TempDataDir.h"

namespace vk {
namespace {

using SettingControllerTest = test::TempDataDirTest;

// The first check runs before a controller exists, so it sees the default month/day/year order.
// The same date then changes its text as soon as a controller holds another format.
TEST_F(SettingControllerTest, DatesReadTheControllersFormatAndItsDefaultWithoutOne) {
    const Date date(1982, 1, 5);
    EXPECT_EQ(date.ToStringWithEngilshNumber(), "1/5/1982");
    auto* settings = GameObject::Create("Settings")->AddComponent<SettingController>();
    settings->SetDateFormat(DateFormat::DDMMYYYY);
    EXPECT_EQ(date.ToStringWithEngilshNumber(), "5/1/1982");
}

TEST_F(SettingControllerTest, ChosenFormatIsStoredAndReadAgainNextRun) {
    auto* settings = GameObject::Create("Settings")->AddComponent<SettingController>();
    settings->Initialize();
    EXPECT_EQ(settings->DateFormat, DateFormat::MMDDYYYY);
    settings->SetDateFormat(DateFormat::YYYYMMDD);
    // The format is stored as its enumerator's index, so YYYYMMDD is 2. Reordering the enumeration
    // would change the meaning of stored preferences.
    EXPECT_EQ(Preferences::GetInt("DateFormatEnumIdx", -1), 2);
    engine->Quit();

    // The new engine reads the same data folder, and the old component belongs to the ended run,
    // so the pointer has to be fetched again.
    StartEngine();
    settings = GameObject::Create("Settings")->AddComponent<SettingController>();
    EXPECT_EQ(settings->DateFormat, DateFormat::YYYYMMDD);  // read when the controller wakes
    EXPECT_EQ(Date(1982, 1, 5).ToStringWithEngilshNumber(), "1982/1/5");
}

}  // namespace
}  // namespace vk
