// The desk's depth stacks: pushes into the first free slot, removals that close the gap (a full stack too),
// depths by slot, and forms destroyed without leaving.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/DepthStack.h"
#include "engine/object/Transform.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Drives one depth stack through its public calls and reads it back slot by slot. The constructor
// must fill the stack with the marker before anything is pushed. A slot that holds no form reads
// as null from At, so the marker itself never shows up in a result. The tests push, remove or
// destroy the prepared forms and then compare names, counts and slot numbers, with slot 0 as the
// first in the order.
class DepthStackTest : public EngineTest {
protected:
    DepthStackTest() {
        marker = GameObject::Create("empty_gm_for_sorting");
        stack.Fill(marker);
        // One form more than there are slots: forms[kSlots] is the one a full stack has to refuse.
        for (int i = 0; i < DepthStack::kSlots + 1; ++i)
            forms.push_back(GameObject::Create("form" + std::to_string(i)));
    }
    // Free slots are skipped, so the list shows the order of the forms but not their slot numbers;
    // At and IndexOf give those.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (int i = 0; i < DepthStack::kSlots; ++i)
            if (GameObject* f = stack.At(i)) out.push_back(f->name());
        return out;
    }
    GameObject* marker = nullptr;
    DepthStack stack;
    std::vector<GameObject*> forms;
};

TEST_F(DepthStackTest, PushesAndRemovalsKeepTheOccupiedSlotsARunFromSlotZero) {
    struct Step {
        char op;  // '+' push, '-' remove
        int form;
        bool result;
        std::vector<std::string> after;
    };
    // The steps share one stack, so each row starts from the state the row before it left. Taking
    // form1 out of 0, 1, 2 moves form2 up to slot 1, and form1 then returns behind it in slot 2.
    const Step steps[] = {
        {'+', 0, true, {"form0"}},
        {'+', 1, true, {"form0", "form1"}},
        {'+', 2, true, {"form0", "form1", "form2"}},
        {'-', 1, true, {"form0", "form2"}},
        {'-', 7, false, {"form0", "form2"}},
        {'+', 1, true, {"form0", "form2", "form1"}},
        {'-', 0, true, {"form2", "form1"}},
        {'-', 1, true, {"form2"}},
        {'-', 2, true, {}},
        {'-', 2, false, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(1, s.op) + std::to_string(s.form));
        bool got = s.op == '+' ? stack.Push(forms[static_cast<size_t>(s.form)])
                               : stack.Remove(forms[static_cast<size_t>(s.form)]);
        EXPECT_EQ(got, s.result);
        EXPECT_EQ(Names(), s.after);
        EXPECT_EQ(stack.Count(), static_cast<int>(s.after.size()));
    }
}

TEST_F(DepthStackTest, AFullStackRefusesTheNextFormAndARemovalFromItLeavesNoSlotTwice) {
    for (int i = 0; i < DepthStack::kSlots; ++i) ASSERT_TRUE(stack.Push(forms[static_cast<size_t>(i)]));
    EXPECT_FALSE(stack.Push(forms[DepthStack::kSlots]));
    EXPECT_FALSE(stack.Contains(forms[DepthStack::kSlots]));

    // Every form above slot 10 moves down by one: forms[11] to slot 10, the last one from kSlots -
    // 1 to kSlots - 2.
    ASSERT_TRUE(stack.Remove(forms[10]));
    EXPECT_EQ(stack.Count(), DepthStack::kSlots - 1);
    EXPECT_EQ(stack.At(DepthStack::kSlots - 1), nullptr);  // the last slot is free again
    EXPECT_EQ(stack.At(DepthStack::kSlots - 2), forms[DepthStack::kSlots - 1]);
    EXPECT_EQ(stack.At(10), forms[11]);
    // The form that came last is in exactly one slot: removing it once leaves it nowhere.
    ASSERT_TRUE(stack.Remove(forms[DepthStack::kSlots - 1]));
    EXPECT_FALSE(stack.Contains(forms[DepthStack::kSlots - 1]));
    // And the freed slots take new forms.
    EXPECT_TRUE(stack.Push(forms[DepthStack::kSlots]));
    // Two removals left kSlots - 2 forms in slots 0 to kSlots - 3, so the first free slot is
    // kSlots - 2.
    EXPECT_EQ(stack.IndexOf(forms[DepthStack::kSlots]), DepthStack::kSlots - 2);
}

TEST_F(DepthStackTest, EachSlotGetsItsDepthKeepingXAndYAndTheSkippedFormKeepsItsOwn) {
    for (int i = 0; i < 3; ++i) {
        forms[static_cast<size_t>(i)]->transform().SetPosition({1.f + static_cast<float>(i), 2, 7});
        stack.Push(forms[static_cast<size_t>(i)]);
    }
    // Slot i gets 0.5 - 0.1 * i. The skipped form still uses up its step, so slot 2 gets 0.3 and
    // not 0.4.
    stack.Apply(0.5f, -0.1f, forms[1]);
    EXPECT_EQ(forms[0]->transform().position(), Vector3(1, 2, 0.5f));
    EXPECT_EQ(forms[1]->transform().position(), Vector3(2, 2, 7));
    EXPECT_FLOAT_EQ(forms[2]->transform().position().z, 0.3f);
    EXPECT_FLOAT_EQ(forms[2]->transform().position().x, 3);
}

TEST_F(DepthStackTest, AFormDestroyedWithoutLeavingFreesItsSlotForTheNextPush) {
    stack.Push(forms[0]);
    stack.Push(forms[1]);
    stack.Push(forms[2]);
    Object::DestroyImmediate(forms[1]);
    EXPECT_TRUE(stack.Push(forms[3]));
    // form3 comes after form2, so the gap was closed before the push; filling slot 1 directly
    // would have put form3 between the other two.
    EXPECT_EQ(Names(), (std::vector<std::string>{"form0", "form2", "form3"}));
}

TEST_F(DepthStackTest, RemoveAllTakesEveryCopyOfAForm) {
    stack.Push(forms[0]);
    stack.Push(forms[1]);
    // The second copy lies behind form1, so a removal that stopped at the first match would leave
    // form0 in the list.
    stack.Push(forms[0]);
    EXPECT_TRUE(stack.RemoveAll(forms[0]));
    EXPECT_EQ(Names(), (std::vector<std::string>{"form1"}));
    EXPECT_EQ(stack.Describe(), "ctr: 1\n0: form1");
}

}  // namespace
}  // namespace vk::test
