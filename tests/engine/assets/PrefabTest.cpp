// Prefabs: nested instances with overrides, "$obj" references, response lists, independent copies, and
// writing a built tree back.

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/PrefabBuilder.h"
#include "engine/assets/PrefabWriter.h"
#include "engine/object/Transform.h"
#include "support/DataFixtures.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Builds object trees from prefab JSON, inspects them through their transforms and components, and
// writes them back to JSON. Desk() loads the prefab that most of the tests share, and Instantiate
// makes a tree from it. References to objects must land inside the copy that holds them, while
// references to data assets lead to one shared asset. The round trip runs from tree to JSON to a
// second tree to JSON again, and compares the two texts' contents.
class PrefabTest : public EngineTest {
protected:
    PrefabTest() { engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/tests/fixtures/resources"); }
    Prefab& Desk() {
        Prefab* p = engine.Assets().Load<Prefab>("prefabs/Desk");
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

TEST_F(PrefabTest, NestedInstanceWithOverridesAndReferencesIsWired) {
    GameObject* desk = Desk().Instantiate();
    ASSERT_NE(desk, nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
    EXPECT_EQ(desk->tag(), "Furniture");
    EXPECT_EQ(desk->layer(), 3);
    EXPECT_EQ(desk->transform().localScale(), Vector3(2, 2, 1));
    // Find takes a path from this transform, with '/' between levels, as in "Drawer/Label" below.
    Transform* drawer = desk->transform().Find("Drawer");
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->localPosition(), Vector3(0, -1, 0));
    ASSERT_NE(desk->transform().Find("Drawer/Label"), nullptr);  // a child added to the instance
    auto* lock = drawer->gameObject().GetComponent<TestLock>();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->code(), 42);        // the override wins over the prefab's 1
    EXPECT_EQ(lock->Self.Get(), lock);  // the instance's own reference stays inside it
    GameObject& knob = desk->transform().Find("Drawer/Knob")->gameObject();
    // The knob is inactive, yet Find has reached it and the clock's reference below must resolve
    // to its lamp as well.
    EXPECT_FALSE(knob.activeSelf());

    auto* clock = desk->GetComponent<TestClock>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Speed, 2.5f);
    // This reference crosses from the desk into the nested drawer instance and picks a component;
    // the next one picks the drawer object itself.
    EXPECT_EQ(clock->Lamp.Get(), knob.GetComponent<TestLamp>());
    EXPECT_EQ(clock->Drawer.Get(), &drawer->gameObject());
    ASSERT_NE(clock->Counter.Get(), nullptr);
    EXPECT_EQ(clock->Counter->Value, 3);

    // Invoking the list shows that its calls are bound to this copy's lamp, which a look at the
    // loaded data could not.
    clock->OnDone.Invoke();
    TestLamp* lamp = clock->Lamp.Get();
    EXPECT_EQ(lamp->switchedOn, 1);
    EXPECT_EQ(lamp->Level, 7);  // the fixed argument of the second call
}

TEST_F(PrefabTest, InstantiatingTwiceGivesIndependentCopies) {
    GameObject* a = Desk().Instantiate();
    GameObject* b = Desk().Instantiate();
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    auto* clockA = a->GetComponent<TestClock>();
    auto* clockB = b->GetComponent<TestClock>();
    EXPECT_NE(clockA->Lamp.Get(), clockB->Lamp.Get());
    // Two different pointers would not prove that the second lamp belongs to the second desk. The
    // lamp sits on Drawer/Knob, two levels down, so IsChildOf has to accept deeper descendants
    // too.
    EXPECT_TRUE(clockB->Lamp->transform().IsChildOf(&b->transform()));
    // Copy A is changed both directly and through its response list; B must keep its speed of 2.5
    // and a lamp that was not switched on.
    clockA->Speed = 9;
    clockA->OnDone.Invoke();
    EXPECT_EQ(clockB->Speed, 2.5f);
    EXPECT_EQ(clockB->Lamp->switchedOn, 0);
    // The asset they reference is one and the same.
    EXPECT_EQ(clockA->Counter.Get(), clockB->Counter.Get());
}

TEST_F(PrefabTest, AwakeRunsOnlyOnceEverythingIsWired) {
    GameObject* desk = Desk().Instantiate();
    ASSERT_NE(desk, nullptr);
    // Built inside an activation batch: the active copy has awoken with its references set.
    EXPECT_TRUE(desk->activeInHierarchy());
    EXPECT_NE(desk->GetComponent<TestClock>()->Lamp.Get(), nullptr);
}

TEST_F(PrefabTest, WritingABuiltTreeAndReadingItBackGivesTheSameTree) {
    GameObject* desk = Desk().Instantiate();
    ASSERT_NE(desk, nullptr);
    Json first = PrefabWriter::WritePrefab(*desk, "Desk");
    // A reference into first, which must therefore outlive it and stay unchanged until the
    // comparison below.
    const Json& clock = first["Root"]["Components"][0];
    EXPECT_EQ(clock["$type"], "TestClock");
    // The writer turns the live pointer back into a path from the prefab's root, with the
    // component type after '#'. An asset pointer becomes the asset's id instead.
    EXPECT_EQ(clock["Lamp"], Json({{"$obj", "Drawer/Knob#TestLamp"}}));
    EXPECT_EQ(clock["Counter"], Json({{"$ref", "data/Counter"}}));
    EXPECT_EQ(clock["OnDone"][1]["Method"], "SetLevel");
    EXPECT_EQ(clock["OnDone"][1]["Arg"], 7);

    GameObject* copy = PrefabBuilder::BuildPrefab(first, "memory", nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
    Json second = PrefabWriter::WritePrefab(*copy, "Desk");
    // Equal JSON covers only what the writer puts out, so the copy's response list is also run,
    // and its lamp must lie under the copy rather than under the original desk.
    EXPECT_EQ(first, second);
    auto* copiedClock = copy->GetComponent<TestClock>();
    copiedClock->OnDone.Invoke();
    EXPECT_EQ(copiedClock->Lamp->Level, 7);
    EXPECT_TRUE(copiedClock->Lamp->transform().IsChildOf(&copy->transform()));
}

TEST_F(PrefabTest, DataAssetsReadEveryKindOfMemberAndShareReferences) {
    auto* counter = engine.Assets().Load<TestCounterAsset>("data/Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(engine.Assets().Errors().empty()) << engine.Assets().Errors().front();
    EXPECT_EQ(counter->Tags, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(counter->Shapes.size(), 3u);
    EXPECT_NE(dynamic_cast<TestCircle*>(counter->Shapes[0].get()), nullptr);
    // A null entry keeps its place in the list: the size is 3 and the last element is empty, not
    // dropped.
    EXPECT_EQ(counter->Shapes[2], nullptr);
    EXPECT_EQ(counter->Limits.at("high"), 9);
    // Compared as a number because 6 is a combination of colour flags.
    EXPECT_EQ(static_cast<int>(counter->Colour), 6);
    EXPECT_EQ(counter->Offset, Vector3(1, 2, 3));
    // A cycle of references: Counter -> Other -> Counter resolves to the same loaded assets.
    ASSERT_NE(counter->Next.Get(), nullptr);
    EXPECT_EQ(counter->Next->Value, 5);
    EXPECT_EQ(counter->Next->Next.Get(), counter);
    // Loading an id again gives the same object, which is what lets the cycle above close on
    // counter itself.
    EXPECT_EQ(engine.Assets().Load("data/Counter"), counter);
    // The two assets of the cycle, with neither built a second time.
    EXPECT_EQ(engine.Assets().LoadAll<TestCounterAsset>().size(), 2u);
}

TEST_F(PrefabTest, PackagedTextIsReadById) {
    auto text = engine.Assets().LoadText("data/Notes");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "General text\n");
    // Absent text is an empty optional, which callers can tell apart from a file with nothing in
    // it.
    EXPECT_FALSE(engine.Assets().LoadText("data/Absent").has_value());
}

}  // namespace
}  // namespace vk::test
