// Lost papers come back onto the counter: every 3 s the checker puts a counter form pushed out of the window,
// or left lying on the desk side, back on the counter, and leaves papers where they belong.

#include <gtest/gtest.h>

#include "desk/DocPositionChecker.h"
#include "support/DeskFixture.h"

namespace vk::test {
namespace {

class DocPositionCheckerTest : public DeskTest {
protected:
    void SetUp() override {
        BuildDesk();
        checker = desk->GetComponent<DocPositionChecker>();
        ASSERT_NE(checker, nullptr);
    }
    DocPositionChecker* checker = nullptr;
};

TEST_F(DocPositionCheckerTest,
       ACounterFormLostBelowTheScreenOrOnTheDeskSideComesBackWithinAboutThreeSeconds) {
    ItemGroupData fallen = inventory->AddItem("Money10", false);  // desk form shown, counter form parked
    ItemGroupData onDeskSide = inventory->AddItem("Money10", true);
    ItemGroupData resting = inventory->AddItem("Money100", true);
    engine.RunGameSeconds(0.3);
    fallen.ItemObj->transform().SetPosition(Parked());
    fallen.SmallItemObj->transform().SetPosition({3, -20, 0});
    onDeskSide.SmallItemObj->transform().SetPosition({12, 5, 0});
    Vector3 restingAt = Pos(resting.SmallItemObj.Get());
    for (const auto& item : {fallen, onDeskSide, resting})
        checker->AddDoc(item.SmallItemObj.Get(), item.ItemObj.Get());

    engine.RunGameSeconds(3.2);
    Vector3 end = drag->EndAnimatePoint()->position();
    for (const auto* item : {&fallen, &onDeskSide}) {
        Vector3 p = Pos(item->SmallItemObj.Get());
        EXPECT_NEAR(p.y, end.y, 1e-4);
        EXPECT_LE(std::abs(p.x - end.x), 1.3f + 1e-4f);
    }
    EXPECT_EQ(Pos(resting.SmallItemObj.Get()), restingAt);
}

TEST_F(DocPositionCheckerTest, RemovingAPaperStopsItsChecksAndAnUnknownOneIsLogged) {
    ItemGroupData a = inventory->AddItem("Money10", false);
    ItemGroupData b = inventory->AddItem("Money10", false);
    checker->AddDoc(a.SmallItemObj.Get(), a.ItemObj.Get());
    checker->AddDoc(b.SmallItemObj.Get(), b.ItemObj.Get());
    checker->RemoveDoc(a.SmallItemObj.Get(), a.ItemObj.Get());
    ASSERT_EQ(checker->Docs().size(), 1u);
    EXPECT_EQ(checker->Docs()[0].LeftObj, b.SmallItemObj);
    checker->RemoveDoc(a.SmallItemObj.Get(), a.ItemObj.Get());
    EXPECT_TRUE(log.Contains("can not find " + a.SmallItemObj->name() + "in docs (DocPositionChecker)"));
    checker->ClearDocs();
    EXPECT_TRUE(checker->Docs().empty());
}

}  // namespace
}  // namespace vk::test
