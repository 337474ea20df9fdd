// The desk inventory on the real desk: money laid out in notes, removals and clearing, and the carry-over of
// the desk from day to day through the per-day record "ItemList" (persistent items, partly persistent ones
// counting down, collection pieces joining the player's collection, broken records).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ICollectionDatabase.h"
#include "core/DatabaseSystem.h"
#include "desk/AnimateOnDeskItems.h"
#include "desk/ItemComponent.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "support/DeskFixture.h"
#include "support/DeskItemTemplates.h"

namespace vk::test {
namespace {

using nlohmann::json;

// Keeps the names the inventory hands over on saving, in order. Calls append and nothing is
// cleared, so a name delivered twice would show up as an extra entry when the whole list is
// compared.
class RecordingCollectionDatabase : public ICollectionDatabase {
public:
    void TryUpdateCollection(const std::vector<std::string>& collectionNames) override {
        for (const auto& n : collectionNames) collected.push_back(n);
    }
    std::vector<std::string> collected;
};

// Lets one test play several booth days. The assets and the record store outlast each desk, so
// what Save writes on one day is what the next OpenDay loads; Save on day 1 writes the record of
// day 2.
class InventoryManagerTest : public DeskTest {
protected:
    // The assets have to be registered before the first OpenDay, because the desk is built with
    // references to their paths.
    InventoryManagerTest() {
        // The real notes plus a bunch of flowers that lasts three days, a pen that never outlives its day and
        // a collection piece.
        auto factory = std::make_unique<ItemFactory>();
        auto& real = dynamic_cast<ItemFactory&>(*engine.Assets().Load("data/desk/ItemFactory"));
        // The list is copied and the copy extended, so the additions go to the test's own factory.
        StoryItemTemplateList story = real._itemTemplateLists.at(0);
        story.List.List.push_back(
            AddTemplate(engine.Assets(), "Flowers", "TaskItem", "PartiallyPersistent", 3));
        story.List.List.push_back(AddTemplate(engine.Assets(), "Pen", "TaskItem", "NoPersistent"));
        factory->_itemTemplateLists.push_back(story);
        // The coin has no persistence, so it stays out of the day record and reaches the player
        // only through the collection.
        factory->_collectionItemTemplateList.List.push_back(
            AddTemplate(engine.Assets(), "OldCoin", "Collection", "NoPersistent"));
        engine.Assets().Add(std::move(factory), "data/test/ItemFactory");
        // The asset store owns the recorder; the fixture keeps just a pointer for reading it.
        collection =
            &engine.Assets().Add(std::make_unique<RecordingCollectionDatabase>(), "data/test/Collection");
        store = dynamic_cast<DatabaseSystem*>(engine.Assets().Load("data/core/TextFileDatabaseSystem"));
    }

    // One booth day: a fresh desk for day index `day`.
    void OpenDay(int day) {
        // The old desk is destroyed immediately and not at some later frame, so two desks never
        // stand side by side while the new one is built. Both pointers are cleared so that nothing
        // refers to the dead objects if building fails.
        if (booth) Object::DestroyImmediate(booth);
        if (data) Object::DestroyImmediate(&data->gameObject());
        booth = nullptr;
        data = nullptr;
        BuildDesk(day, MainStoryName::Ristova,
                  {{"#InventoryManager",
                    {{"_itemFactory", {{"$ref", "data/test/ItemFactory"}}},
                     {"_collectionDatabase", {{"$ref", "data/test/Collection"}}}}}});
    }

    // Names that are not on the desk have no entry at all, so an empty desk equals an empty map.
    std::map<std::string, int> Counts() const {
        std::map<std::string, int> out;
        for (const auto& item : inventory->Items()) ++out[item.ItemName];
        return out;
    }
    // Gives -1 when no such item is on the desk, which keeps "absent" apart from a count of 0.
    // Only the first match is read, so it says nothing about differences between items of the same
    // name.
    int RemainingDays(const std::string& name) const {
        auto found = inventory->FindAllItemsByName(name);
        return found.empty() ? -1 : found[0].ItemObj->GetComponent<ItemComponent>()->RemainingDays();
    }
    std::vector<std::string> Names(const std::vector<ItemGroupData>& items) const {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.ItemName);
        return out;
    }

    RecordingCollectionDatabase* collection = nullptr;
    DatabaseSystem* store = nullptr;
};

TEST_F(InventoryManagerTest, MoneyIsLaidOutInNotesLargestFirstWithNothingLost) {
    OpenDay(0);
    struct Case {
        int value;
        std::map<std::string, int> notes;
    };
    // 250 becomes two hundreds and five tens; 57 becomes five tens and seven ones. Zero and
    // negative amounts lay out nothing.
    const Case cases[] = {
        {250, {{"Money100", 2}, {"Money10", 5}}},
        {100, {{"Money100", 1}}},
        {57, {{"Money10", 5}, {"Money1", 7}}},
        {9, {{"Money1", 9}}},
        {0, {}},
        {-30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Without clearing, the notes of the previous case would be counted again.
        inventory->ClearAll();
        auto notes = inventory->AddMoney(c.value, true);
        EXPECT_EQ(Counts(), c.notes);
        ASSERT_EQ(notes.size(), inventory->Items().size());
        // This only checks that no larger note follows a Money1. That hundreds come before tens is
        // settled by the 111 case below, which needs one note of each kind.
        for (size_t i = 1; i < notes.size(); ++i)
            EXPECT_FALSE(notes[i - 1].ItemName == "Money1" && notes[i].ItemName != "Money1");
    }
    EXPECT_EQ(Names(inventory->AddMoney(111, false)),
              (std::vector<std::string>{"Money100", "Money10", "Money1"}));
}

TEST_F(InventoryManagerTest, RemovalsFindItemsByEitherFormOrByNameAndReportWhatTheyFound) {
    OpenDay(0);
    ItemGroupData first = inventory->AddItem("Money10", true);
    inventory->AddItem("Money10", true);
    inventory->AddItem("Money10", false);
    inventory->AddItem("Money100", false);
    EXPECT_EQ(inventory->FindBySmallObj(first.SmallItemObj.Get())->ItemObj, first.ItemObj);
    // The lookup accepts the counter form alone; handing it the desk form of the same item finds
    // nothing.
    EXPECT_FALSE(inventory->FindBySmallObj(first.ItemObj.Get()).has_value());

    EXPECT_TRUE(inventory->RemoveItem(first.ItemObj.Get()));
    EXPECT_FALSE(inventory->RemoveItem(first.ItemObj.Get()));
    EXPECT_EQ(inventory->FindAllItemsByName("Money10").size(), 2u);
    // Two tens are left, so asking for five takes those two and does not fail.
    inventory->RemoveItems("Money10", 5);
    EXPECT_TRUE(inventory->FindAllItemsByName("Money10").empty());
    EXPECT_FALSE(inventory->RemoveItemByName("Money10"));
    EXPECT_TRUE(inventory->RemoveItemByName("Money100"));
    EXPECT_TRUE(inventory->Items().empty());
    // An unknown name throws, and the check after it makes sure no half-made item stays in the
    // list.
    EXPECT_THROW(inventory->AddItem("NoSuchThing", true), std::invalid_argument);
    EXPECT_TRUE(inventory->Items().empty());
}

TEST_F(InventoryManagerTest, ClearingKeepsTheNamedItemsOnTheDeskAndStillRemovableByName) {
    OpenDay(0);
    ItemGroupData pen = inventory->AddItem("Pen", false);
    ItemGroupData note = inventory->AddItem("Money10", false);
    inventory->ClearAll({"Pen"});
    // One frame passes before the handles are tested, so that the destruction has taken effect.
    engine.Step();
    EXPECT_FALSE(note.ItemObj);
    EXPECT_FALSE(note.SmallItemObj);
    EXPECT_TRUE(pen.ItemObj);
    EXPECT_TRUE(drag->RightStack().Contains(pen.ItemObj.Get()));
    EXPECT_FALSE(drag->RightStack().Contains(note.ItemObj.Get()));
    // The kept pen has to remain in the inventory's list as well as on the desk, or this removal
    // would find nothing.
    EXPECT_TRUE(inventory->RemoveItemByName("Pen"));
    EXPECT_TRUE(inventory->Items().empty());
}

TEST_F(InventoryManagerTest, TheDeskCarriesOverFromDayToDay) {
    OpenDay(1);
    // 30 gives three tens, which the record later folds into one entry with a count of 3.
    inventory->AddMoney(30, true);
    inventory->AddItem("Flowers", true);
    inventory->AddItem("Pen", true);
    inventory->AddCollectionItem("OldCoin", true);
    EXPECT_EQ(RemainingDays("Flowers"), 3);
    inventory->Save();
    EXPECT_EQ(collection->collected, (std::vector<std::string>{"OldCoin"}));
    // The record of day 2 holds one entry per name, the count-down already taken for tomorrow.
    json record = json::parse(store->Read("ItemList", 2, 0));
    // The pen and the coin are left out, so two entries remain. The size check is fatal because
    // the lines below index into the list.
    ASSERT_EQ(record["List"].size(), 2u);
    EXPECT_EQ(record["List"][0],
              (json{{"ItemName", "Money10"}, {"Count", 3}, {"PersistentType", 2}, {"RemainingDays", 0}}));
    // The flowers started with 3 days and are stored with 2. PersistentType 1 goes with partly
    // persistent items, 2 with the notes.
    EXPECT_EQ(record["List"][1],
              (json{{"ItemName", "Flowers"}, {"Count", 1}, {"PersistentType", 1}, {"RemainingDays", 2}}));

    OpenDay(2);
    EXPECT_EQ(Counts(), (std::map<std::string, int>{{"Flowers", 1}, {"Money10", 3}}));
    EXPECT_EQ(RemainingDays("Flowers"), 2);
    // Carried items lie ready on the desk, their counter forms parked.
    for (const auto& item : inventory->Items()) {
        EXPECT_EQ(Pos(item.SmallItemObj.Get()).x, Parked().x);
        EXPECT_EQ(Pos(item.SmallItemObj.Get()).y, Parked().y);
        EXPECT_TRUE(drag->RightStack().Contains(item.ItemObj.Get()));
    }
    inventory->AddItem("Flowers", true);  // a second bunch shares the first one's count-down
    // Both bunches go into a single entry, count 2, with the days lowered from 2 to 1. The new
    // bunch's own 3 days are not kept.
    inventory->Save();

    OpenDay(3);
    EXPECT_EQ(Counts(), (std::map<std::string, int>{{"Flowers", 2}, {"Money10", 3}}));
    EXPECT_EQ(RemainingDays("Flowers"), 1);
    // Lowering 1 gives 0, so the flowers are missing on day 4 while the notes carry on unchanged.
    inventory->Save();  // the flowers were on their last day

    OpenDay(4);
    EXPECT_EQ(Counts(), (std::map<std::string, int>{{"Money10", 3}}));
}

TEST_F(InventoryManagerTest, DayZeroNeverLoadsEvenWhenARecordExists) {
    OpenDay(0);
    store->Write("ItemList",
                 R"({"List":[{"ItemName":"Money10","Count":2,"PersistentType":2,"RemainingDays":0}]})", 0, 0);
    // The day is opened a second time with the record in place, so an empty desk shows that it was
    // ignored.
    OpenDay(0);
    EXPECT_TRUE(inventory->Items().empty());
}

TEST_F(InventoryManagerTest, ABrokenRecordLoadsAnEmptyDeskAndAnUnknownItemIsSkippedAlone) {
    struct Case {
        const char* text;
        std::map<std::string, int> loaded;
        bool error;
    };
    // The first three records fail as a whole: bad syntax, a list of the wrong type, a count that
    // is text. The Ghost entry costs only itself, and the two tens after it still load. A known
    // item without persistence is dropped with no error, and an empty list is valid.
    const Case cases[] = {
        {"{not json", {}, true},
        {R"({"List": 5})", {}, true},
        {R"({"List":[{"ItemName":"Money10","Count":"three"}]})", {}, true},
        {R"({"List":[{"ItemName":"Ghost","Count":2,"PersistentType":2,"RemainingDays":0},)"
         R"({"ItemName":"Money10","Count":2,"PersistentType":2,"RemainingDays":0}]})",
         {{"Money10", 2}},
         true},
        {R"({"List":[{"ItemName":"OldCoin","Count":1,"PersistentType":0,"RemainingDays":0}]})", {}, false},
        {R"({"List":[]})", {}, false},
    };
    OpenDay(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store->Write("ItemList", c.text, 5, 0);
        // The log keeps growing over the cases, so each one is judged by whether its own load
        // added an error.
        int errorsBefore = log.Count(LogLevel::Error);
        OpenDay(5);
        EXPECT_EQ(Counts(), c.loaded);
        EXPECT_EQ(log.Count(LogLevel::Error) > errorsBefore, c.error);
    }
}

TEST_F(InventoryManagerTest, HidingItemsDropsEachVisibleFormInTurnThenCallsBack) {
    OpenDay(0);
    ItemGroupData onCounter = inventory->AddItem("Money10", true);
    // The counter form gets time to settle first, since the drop is measured from the height read
    // below.
    engine.RunGameSeconds(0.3);
    ItemGroupData onDesk = inventory->AddItem("Money10", false);
    float counterY = Pos(onCounter.SmallItemObj.Get()).y;
    float deskY = Pos(onDesk.ItemObj.Get()).y;
    int finished = 0;
    AnimateOnDeskItems sweep;
    // For the first item the counter form must fall, for the second the desk form, 15 units each.
    sweep.HideDwonOnDeskItems({onCounter, onDesk}, [&] { ++finished; });
    engine.RunGameSeconds(0.9);
    EXPECT_EQ(finished, 0);
    EXPECT_NEAR(Pos(onCounter.SmallItemObj.Get()).y, counterY - 15, 1e-3);
    EXPECT_NEAR(Pos(onDesk.ItemObj.Get()).y, deskY - 15, 1e-3);
    // The callback comes between 0.9 and 1.0 s for two items, and between 0.7 and 0.8 s for the
    // empty list below. So an empty sweep still waits before it calls back, and each item adds
    // about 0.1 s.
    engine.RunGameSeconds(0.1);
    EXPECT_EQ(finished, 1);

    int empty = 0;
    sweep.HideDwonOnDeskItems({}, [&] { ++empty; });
    engine.RunGameSeconds(0.7);
    EXPECT_EQ(empty, 0);
    engine.RunGameSeconds(0.1);
    EXPECT_EQ(empty, 1);
}

TEST_F(InventoryManagerTest, SweepingItemsToAnInterfaceElementFliesThemUnderItAndShrinksThem) {
    OpenDay(0);
    ItemGroupData a = inventory->AddItem("Money10", false);
    ItemGroupData b = inventory->AddItem("Money10", false);
    GameObject* element = GameObject::Create("DutyLabel");
    auto* rect = &EnsureRectTransform(*element);
    // The element is placed in screen coordinates, while the items move in world space; World
    // converts the same point for the comparison.
    element->transform().SetPosition({1000, 600, 0});
    int finished = 0;
    AnimateOnDeskItems sweep;
    sweep.AnimateOnDeskItemsTouiElemnt({a, b}, rect, nullptr, nullptr, [&] { ++finished; });
    engine.RunGameSeconds(0.55);
    Vector3 target = World({1000, 600});
    EXPECT_NEAR(Pos(a.ItemObj.Get()).x, target.x, 1e-3);
    EXPECT_NEAR(Pos(a.ItemObj.Get()).y, target.y, 1e-3);
    EXPECT_NEAR(a.ItemObj->transform().localScale().x, 0, 1e-4);
    EXPECT_GT(b.ItemObj->transform().localScale().x, 0.f);  // the second starts 0.1 s later
    // At 0.9 s both items have shrunk to nothing, yet the callback is still due; it arrives within
    // the next 0.07 s.
    engine.RunGameSeconds(0.35);
    EXPECT_EQ(finished, 0);
    EXPECT_NEAR(b.ItemObj->transform().localScale().x, 0, 1e-4);
    engine.RunGameSeconds(0.07);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(inventory->Items().size(), 2u);  // the caller takes them off
}

}  // namespace
}  // namespace vk::test
