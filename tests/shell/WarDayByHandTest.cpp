// The main story's war day played by hand in the real game scene, with the pointer only: the soldier's
// temporary visa, his only paper, is laid under the stamp bar, approved and handed back, and he leaves, so
// the day can go on to the war. A visa that took no mark kept him at the window past the day's end.

#include <gtest/gtest.h>

#include "core/LocalizationSystem.h"
#include "support/ByHandFixture.h"

namespace vk::test {
namespace {

class WarDayByHandTest : public ByHandBoothTest {};

TEST_F(WarDayByHandTest, TheSoldiersVisaTakesTheApprovalAndHeLeavesWithIt) {
    OpenBooth(MainStoryName::Ristova, 28,
              [] { LocalizationSystem::GetInstance()->Load(MainStoryName::Ristova); });
    FindTheStamp();
    CallTheNextEntrant();
    ASSERT_TRUE(manager->CurrentEntrantData()->IsWarSoldier);
    PlayTheEntrantAtTheBooth(true);
    EXPECT_EQ(Verdict(), PassportVerificationType::Approved) << "the visa took no mark";
    EXPECT_TRUE(FastUntil([&] { return !manager->CurrentEntrantAtOffice; }, 1800))
        << "the soldier never took his visa back";
}

}  // namespace
}  // namespace vk::test
