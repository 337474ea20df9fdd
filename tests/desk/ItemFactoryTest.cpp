// The item factory over in-memory templates: numbered twin names, the first story list that holds a name,
// the draw among three collection pieces, what counts as a collection piece, and unknown names.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "desk/DragManager.h"
#include "desk/ItemComponent.h"
#include "desk/ItemFactory.h"
#include "engine/base/Random.h"
#include "engine/object/SceneQuery.h"
#include "engine/object/Transform.h"
#include "support/DeskItemTemplates.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Fills item factories with templates built in memory, asks them for items or templates by name,
// and checks the result: the object names, positions, parents and stored template. A test first
// pushes its templates into the factory's lists and then calls the factory, since lookups search
// those lists at the time of the call. Made items go through Make, which passes the three anchor
// points in a fixed order: counter, desk, parked. The checks for unknown names and for template
// lookups also count the item forms left in the scene.
class ItemFactoryTest : public EngineTest {
protected:
    ItemFactoryTest() {
        for (const char* name : {"Counter", "Desk", "Parked"})
            points.push_back(&GameObject::Create(name)->transform());
        // The anchors lie far apart compared with the scatter the tests allow, so a position alone
        // tells which anchor a form was placed at: x near 3 is the counter, near 12 the desk, and
        // -50 parked.
        points[0]->SetPosition({3, 2, 0});
        points[1]->SetPosition({12, 4, 0});
        points[2]->SetPosition({-50, -50, 0});
    }
    ItemGroupData Make(const std::string& name, bool onCounter = true) {
        return factory.CreateItem(name, *points[0], *points[1], *points[2], onCounter);
    }
    static int FormCount() { return static_cast<int>(FindObjectsByType<ItemComponent>(true).size()); }

    ItemFactory factory;
    // Filled in the order counter, desk, parked; the tests use the indices 0, 1 and 2 directly, so
    // the order must stay.
    std::vector<Transform*> points;
};

TEST_F(ItemFactoryTest, TwoItemsFromOneTemplateAreNumberedTwinsThatDifferOnlyInClosedAndOpened) {
    StoryItemTemplateList story;
    story.List.List.push_back(AddTemplate(engine.Assets(), "Pen", "TaskItem", "NoPersistent"));
    factory._itemTemplateLists.push_back(story);
    ItemGroupData a = Make("Pen");
    ItemGroupData b = Make("Pen", false);
    // Both items come from one template, so the object names must carry something that sets each
    // pair apart, while ItemName stays the plain template name.
    EXPECT_NE(a.SmallItemObj->name(), b.SmallItemObj->name());
    EXPECT_NE(a.ItemObj->name(), b.ItemObj->name());
    for (const auto& item : {a, b}) {
        EXPECT_EQ(item.ItemName, "Pen");
        // PairName has to work in both directions, because either form may be the one at hand when
        // its partner is looked up.
        EXPECT_EQ(DragManager::PairName(item.SmallItemObj->name()), item.ItemObj->name());
        EXPECT_EQ(DragManager::PairName(item.ItemObj->name()), item.SmallItemObj->name());
    }
    // On the counter: the counter form near the counter point, the desk form parked; ready on the desk the
    // other way round.
    EXPECT_NEAR(a.SmallItemObj->transform().position().x, 3, 1.5 + 1e-4);
    // The form not in use sits exactly on the parked point with no scatter, hence the exact
    // comparison here and the tolerance above.
    EXPECT_EQ(a.ItemObj->transform().position(), points[2]->position());
    EXPECT_NEAR(b.ItemObj->transform().position().x, 12, 0.5 + 1e-4);
    // On the desk only x may stray, by up to 0.5; y stays exactly 4. The extra 1e-4 in the x
    // checks absorbs float rounding.
    EXPECT_EQ(b.ItemObj->transform().position().y, 4);
    EXPECT_EQ(b.SmallItemObj->transform().position(), points[2]->position());
    // Parents do not depend on which form is in use: the desk form of this item is parked at (-50,
    // -50), yet it hangs under the desk point.
    EXPECT_EQ(a.SmallItemObj->transform().parent(), points[0]);
    EXPECT_EQ(a.ItemObj->transform().parent(), points[1]);
}

TEST_F(ItemFactoryTest, ANameInTwoStoryListsIsMadeFromTheFirst) {
    StoryItemTemplateList first;
    first.MainStoryName = MainStoryName::TessuqeVirus;
    first.List.List.push_back(AddTemplate(engine.Assets(), "Letter", "TaskItem", "NoPersistent"));
    StoryItemTemplateList second;
    second.List.List.push_back(AddTemplate(engine.Assets(), "Card", "TaskItem", "Persistent"));
    // Renaming the entry after it is built gives two different templates answering to one name.
    // Their persistence differs, so the made item's PersistentType reveals which template was
    // taken.
    second.List.List.back().ItemName = "Letter";
    factory._itemTemplateLists = {first, second};
    ItemGroupData item = Make("Letter");
    EXPECT_EQ(item.ItemObj->GetComponent<ItemComponent>()->PersistentType, PersistentType::NoPersistent);
    // The getter returns the address of the list held inside the factory, not a copy, so the
    // pointer is good only while that vector is not reallocated.
    EXPECT_EQ(factory.GetTessuqeVirusItemTemplateList(), &factory._itemTemplateLists[0].List);
}

TEST_F(ItemFactoryTest, ARandomCollectionNameIsOneOfTheThreeFromTheStartWrappingAround) {
    for (int i = 0; i < 6; ++i)
        factory._collectionItemTemplateList.List.push_back(
            AddTemplate(engine.Assets(), "Piece" + std::to_string(i), "Collection", "NoPersistent"));
    std::set<std::string> drawn;
    // With start 5 and six pieces the candidates are 5, 6 % 6 = 0 and 7 % 6 = 1. If the three are
    // equally likely, 200 draws miss one of them with a chance of about 2 in 10^35.
    for (int i = 0; i < 200; ++i) drawn.insert(factory.GetRandomCollectionName(5));
    EXPECT_EQ(drawn, (std::set<std::string>{"Piece5", "Piece0", "Piece1"}));
    EXPECT_THROW(factory.GetRandomCollectionName(-1), std::invalid_argument);
    // With no pieces even index 0 has nothing to point at, so it is refused like a negative start.
    ItemFactory empty;
    EXPECT_THROW(empty.GetRandomCollectionName(0), std::invalid_argument);
}

TEST_F(ItemFactoryTest, AStoryItemWithACollectionDeskFormCountsAsACollectionPiece) {
    StoryItemTemplateList story;
    story.List.List.push_back(AddTemplate(engine.Assets(), "Medal", "Collection", "NoPersistent"));
    story.List.List.push_back(AddTemplate(engine.Assets(), "Pen", "TaskItem", "NoPersistent"));
    factory._itemTemplateLists.push_back(story);
    factory._collectionItemTemplateList.List.push_back(
        AddTemplate(engine.Assets(), "OldCoin", "Collection", "NoPersistent"));
    EXPECT_TRUE(factory.IsItemCollection("Medal"));
    EXPECT_TRUE(factory.IsItemCollection("OldCoin"));
    EXPECT_FALSE(factory.IsItemCollection("Pen"));
    EXPECT_FALSE(factory.IsItemCollection("Nothing"));
    // Reading a template's kind builds nothing that stays in the scene.
    EXPECT_EQ(FormCount(), 0);
    ASSERT_NE(factory.FindCollectionByName("Medal"), nullptr);
    EXPECT_EQ(factory.FindCollectionByName("Medal")->ItemName, "Medal");
    // Comparing addresses shows that the lookup hands out the stored template itself.
    EXPECT_EQ(factory.FindCollectionByName("OldCoin"), &factory.GetCollectionTemplateList().List[0]);
    EXPECT_EQ(factory.FindCollectionByName("Nothing"), nullptr);
}

TEST_F(ItemFactoryTest, AnUnknownNameMakesNothing) {
    StoryItemTemplateList story;
    story.List.List.push_back(AddTemplate(engine.Assets(), "Pen", "TaskItem", "NoPersistent"));
    factory._itemTemplateLists.push_back(story);
    EXPECT_THROW(Make("Nothing"), std::invalid_argument);
    // Despite its name this call takes a given piece name, and an unknown one is refused just as
    // in CreateItem.
    EXPECT_THROW(factory.CreateRandomCollectionItem("Nothing", *points[0], *points[1], *points[2], true),
                 std::invalid_argument);
    // The refusal must come before anything is built, or a lone form would remain in the scene.
    EXPECT_EQ(FormCount(), 0);
}

}  // namespace
}  // namespace vk::test
