// Transform hierarchy: world/local values, re-parenting with and without keeping the world position, order.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

using TransformTest = test::EngineTest;

TEST_F(TransformTest, ChildWorldPositionFollowsParentScaleRotationAndTranslation) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    child->transform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(ApproxEqual(child->transform().position(), {10, 2, 0}));
    child->transform().SetPosition({10, 4, 0});
    EXPECT_TRUE(ApproxEqual(child->transform().localPosition(), {2, 0, 0}));
    EXPECT_TRUE(ApproxEqual(child->transform().eulerAngles().z, 90.f, 1e-3f));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform().SetPosition({5, 5, 0});
    b->transform().SetPosition({1, 1, 0});

    b->transform().SetParent(&a->transform());  // keeps the world position
    EXPECT_TRUE(ApproxEqual(b->transform().position(), {1, 1, 0}));
    EXPECT_TRUE(ApproxEqual(b->transform().localPosition(), {-4, -4, 0}));

    auto* c = GameObject::Create("c");
    c->transform().SetPosition({1, 1, 0});
    c->transform().SetParent(&a->transform(), false);  // keeps the local values
    EXPECT_TRUE(ApproxEqual(c->transform().position(), {6, 6, 0}));
}

TEST_F(TransformTest, SiblingOrderAndLookupsByNameAndPartOfAName) {
    auto* root = GameObject::Create("root");
    auto* x = GameObject::Create("x", &root->transform());
    auto* y = GameObject::Create("y", &root->transform());
    auto* head = GameObject::Create("big_head_2", &y->transform());
    EXPECT_EQ(y->transform().GetSiblingIndex(), 1);
    y->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &y->transform());
    x->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &x->transform());
    EXPECT_EQ(root->transform().Find("y/big_head_2"), &head->transform());
    EXPECT_EQ(root->transform().Find("missing"), nullptr);
    EXPECT_EQ(root->transform().FindChildContaining("head"), &head->transform());
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesAndRefusesCycles) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* child = GameObject::Create("child");
    EXPECT_TRUE(child->activeInHierarchy());
    child->transform().SetParent(&off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    off->transform().SetParent(&child->transform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
    EXPECT_EQ(off->transform().parent(), nullptr);
}

}  // namespace
}  // namespace vk
