// Instantiate copies a live object with each component's copy constructor: every designer field comes over
// (numbers, enums, texts, references remapped into the copy, asset references, response lists, lists and
// nested records), and every run-time member starts afresh at its initial value.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/PrefabWriter.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ResponseList.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/DataFixtures.h"
#include "support/EngineFixture.h"

namespace vk::test {

struct CloneProbeStep {
    int Level = 0;
    std::string Name;
    std::vector<float> Weights;
};

class CloneProbe : public Component {
    VK_REFLECTABLE;

public:
    int Count = 0;
    float Speed = 1;
    bool Armed = false;
    std::string Label;
    TestColour Colour = TestColour::Red;
    Vector3 Offset;
    Color Tint;
    Ref<GameObject> Target;
    Ref<TestLamp> Lamp;
    Ref<TestCounterAsset> Counter;
    AssetRef<TestCounterAsset> CounterById;
    ResponseList<> OnDone;
    std::vector<int> Steps;
    std::vector<Ref<GameObject>> Marks;
    CloneProbeStep First;
    std::vector<CloneProbeStep> Later;
    std::map<std::string, int> Limits;

    // Play state.
    RunTime<int, -1> slot;
    RunTime<float, 0.5f> fade;
    RunTime<bool> busy;
    RunTime<TestColour, TestColour::Blue> shown;
    RunTime<Vector3, 1.f, 2.f, 3.f> anchor;
    RunTime<std::vector<int>> seen;
    RunTime<Ref<GameObject>> last;
    RunTime<std::unique_ptr<int>> owned;  // not copyable, and the component still is
    RunTime<GameObject*> raw;

    int hidden() const { return _hidden; }
    void SetHidden(int v) { _hidden = v; }

private:
    double _hidden = 0;  // a private designer field
};

}  // namespace vk::test

namespace vk {
using test::CloneProbe;
using test::CloneProbeStep;
VK_TYPE(CloneProbeStep, CloneProbeStep, Level, Name, Weights);
VK_TYPE(CloneProbe, Component, Count, Speed, Armed, Label, Colour, Offset, Tint, Target, Lamp, Counter,
        CounterById, OnDone, Steps, Marks, First, Later, Limits, _hidden);
}  // namespace vk

namespace vk::test {
namespace {

class CloneTest : public EngineTest {
protected:
    // The probe's designer fields as written in a document, one member per field.
    static nlohmann::json Written(const GameObject& root) {
        nlohmann::json doc = PrefabWriter::WritePrefab(root, "probe");
        for (const auto& c : doc["Root"]["Components"])
            if (c.value("$type", "") == "CloneProbe") return c;
        ADD_FAILURE() << "no CloneProbe written";
        return {};
    }
};

TEST_F(CloneTest, CopyKeepsEveryDesignerFieldAndStartsRunTimeMembersAfresh) {
    auto& counter = engine.Assets().Add(std::make_unique<TestCounterAsset>(), "data/test/Counter");
    auto& other = engine.Assets().Add(std::make_unique<TestCounterAsset>(), "data/test/Other");

    GameObject* root = GameObject::Create("Probe");
    GameObject* child = GameObject::Create("Child", &root->transform());
    auto* lamp = child->AddComponent<TestLamp>();
    auto* probe = root->AddComponent<CloneProbe>();
    probe->Count = 7;
    probe->Speed = 2.5f;
    probe->Armed = true;
    probe->Label = "armed";
    probe->Colour = TestColour::Green;
    probe->Offset = {1, 2, 3};
    probe->Tint = {0.25f, 0.5f, 0.75f, 1};
    probe->Target.Reset(child);
    probe->Lamp.Reset(lamp);
    probe->Counter.Reset(&counter);
    probe->CounterById.Set(&other);
    probe->OnDone.calls.push_back({Ref<Object>(lamp), "SwitchOn", nullptr, {}, nullptr});
    probe->Steps = {3, 1, 4};
    probe->Marks = {Ref<GameObject>(root), Ref<GameObject>(child)};
    probe->First = {2, "first", {0.5f}};
    probe->Later = {{1, "a", {}}, {5, "b", {1, 2}}};
    probe->Limits = {{"max", 9}};
    probe->SetHidden(11);
    probe->slot = 4;
    probe->fade = 2.f;
    probe->busy = true;
    probe->shown = TestColour::Red;
    probe->anchor = Vector3(9, 9, 9);
    probe->seen = std::vector<int>{1, 2};
    probe->last.Reset(child);
    probe->owned = std::make_unique<int>(5);
    probe->raw = child;

    GameObject* copyRoot = GameObject::Instantiate(*root);
    ASSERT_NE(copyRoot, nullptr);
    auto* copy = copyRoot->GetComponent<CloneProbe>();
    ASSERT_NE(copy, nullptr);

    // Every registered field: the copy writes what the original writes, and the original differs from a
    // default probe in each, so a field the copy dropped would show.
    GameObject* blankRoot = GameObject::Create("Blank");
    blankRoot->AddComponent<CloneProbe>();
    const nlohmann::json original = Written(*root), copied = Written(*copyRoot), blank = Written(*blankRoot);
    const TypeInfo* info = TypeRegistry::Instance().Find<CloneProbe>();
    ASSERT_NE(info, nullptr);
    for (const FieldInfo& f : info->fields) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(original.contains(f.name));
        EXPECT_EQ(copied[f.name], original[f.name]);
        EXPECT_NE(original[f.name], blank[f.name]) << "the fixture leaves this field at its default";
    }

    // References inside the copied tree lead into the copy; assets stay shared.
    GameObject* copyChild = &copyRoot->transform().Find("Child")->gameObject();
    EXPECT_EQ(copy->Target.Get(), copyChild);
    EXPECT_EQ(copy->Lamp.Get(), copyChild->GetComponent<TestLamp>());
    EXPECT_EQ(copy->Marks[0].Get(), copyRoot);
    EXPECT_EQ(copy->Counter.Get(), &counter);
    EXPECT_EQ(copy->CounterById.Get(), &other);
    copy->OnDone.Invoke();
    EXPECT_EQ(copyChild->GetComponent<TestLamp>()->switchedOn, 1);
    EXPECT_EQ(lamp->switchedOn, 0);
    EXPECT_EQ(copy->hidden(), 11);

    // Run-time members come back at their initial values, not the original's.
    EXPECT_EQ(copy->slot, -1);
    EXPECT_EQ(copy->fade, 0.5f);
    EXPECT_FALSE(copy->busy);
    EXPECT_EQ(copy->shown, TestColour::Blue);
    EXPECT_EQ(copy->anchor, Vector3(1, 2, 3));
    EXPECT_TRUE(copy->seen.empty());
    EXPECT_EQ(copy->last.Get(), nullptr);
    EXPECT_FALSE(copy->owned);
    EXPECT_EQ(copy->raw.Get(), nullptr);
    // The original keeps its own.
    EXPECT_EQ(probe->slot, 4);
    EXPECT_EQ(*probe->owned, 5);
}

TEST(RunTimeTest, AssignmentAndMoveKeepTheValueWhileTheOwnersCopyStartsAfresh) {
    RunTime<int, 3> a;
    a = 8;
    a += 2;
    RunTime<int, 3> made(std::as_const(a));
    EXPECT_EQ(made, 3);
    made = a;
    EXPECT_EQ(made, 10);
    RunTime<std::vector<int>> list;
    list.push_back(1);
    RunTime<std::vector<int>> listCopy(std::as_const(list));
    EXPECT_TRUE(listCopy.empty());
    listCopy = list;
    EXPECT_EQ(listCopy.size(), 1u);
    RunTime<std::vector<int>> moved(std::move(listCopy));
    EXPECT_EQ(moved.size(), 1u);
}

// An implicit copy (`auto x = member;`, a by-value argument) would hand on a fresh value where the writer
// meant the member's own: it does not compile. Only the owner's copy constructor, which names it, starts one.
static_assert(!std::is_convertible_v<RunTime<int, 3>&, RunTime<int, 3>>);
static_assert(!std::is_convertible_v<RunTime<std::vector<int>>&, RunTime<std::vector<int>>>);
static_assert(!std::is_convertible_v<const RunTime<int, 3>&, RunTime<int, 3>>);
static_assert(!std::is_invocable_v<RunTime<std::function<void()>>&>);  // std::function takes what it holds

TEST(RunTimeTest, AFunctionMadeFromACallbackMemberCallsWhatTheMemberHolds) {
    int calls = 0;
    RunTime<std::function<void()>> member;
    member = [&calls] { ++calls; };
    std::function<void()> copied = member;
    std::function<void()> copyOfTheCopy = copied;  // would be empty if `copied` held a RunTime
    std::function<void()> taken = std::move(member);
    for (auto* f : {&copied, &copyOfTheCopy, &taken}) {
        ASSERT_TRUE(*f);
        (*f)();
    }
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace vk::test
