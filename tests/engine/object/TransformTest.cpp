// Transform hierarchy: world/local values, re-parenting with and without keeping the world position, order.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "support/EngineFixture.h"

namespace vk {
namespace {

using TransformTest = test::EngineTest;

// Scale applies first, then rotation, then translation: local (1, 0, 0) doubles to (2, 0, 0),
// turns 90 degrees to (0, 2, 0) and moves to (10, 2, 0).
TEST_F(TransformTest, ChildWorldPositionFollowsParentScaleRotationAndTranslation) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", &parent->transform());
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    child->transform().SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(ApproxEqual(child->transform().position(), {10, 2, 0}));
    // Setting a world position runs the parent's steps backwards: (10, 4, 0) less (10, 0, 0) is
    // (0, 4, 0), turned back (4, 0, 0), halved (2, 0, 0).
    child->transform().SetPosition({10, 4, 0});
    EXPECT_TRUE(ApproxEqual(child->transform().localPosition(), {2, 0, 0}));
    // The child has no turn of its own, so its world angle is entirely the parent's.
    EXPECT_TRUE(ApproxEqual(child->transform().eulerAngles().z, 90.f, 1e-3f));
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValuesAsAsked) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    a->transform().SetPosition({5, 5, 0});
    b->transform().SetPosition({1, 1, 0});

    b->transform().SetParent(&a->transform());  // keeps the world position
    EXPECT_TRUE(ApproxEqual(b->transform().position(), {1, 1, 0}));
    // The local position absorbs the new parent's offset: 1 - 5 = -4 on both axes.
    EXPECT_TRUE(ApproxEqual(b->transform().localPosition(), {-4, -4, 0}));

    auto* c = GameObject::Create("c");
    c->transform().SetPosition({1, 1, 0});
    c->transform().SetParent(&a->transform(), false);  // keeps the local values
    // The untouched local (1, 1, 0) is now measured from the parent at (5, 5, 0), so the object
    // jumps in the world.
    EXPECT_TRUE(ApproxEqual(c->transform().position(), {6, 6, 0}));
}

// World matrices are kept between reads: every change to the object, to any parent or to the hierarchy must
// show in the next read of the grandchild, and of the parts beside it.
TEST_F(TransformTest, KeptWorldMatricesFollowEveryChangeAboveThem) {
    auto* top = GameObject::Create("top");
    auto* middle = GameObject::Create("middle", &top->transform());
    auto* leaf = GameObject::Create("leaf", &middle->transform());
    auto* other = GameObject::Create("other");
    Transform& t = top->transform();
    Transform& m = middle->transform();
    Transform& l = leaf->transform();
    l.SetLocalPosition({1, 0, 0});
    struct Step {
        const char* what;
        std::function<void()> change;
        // Expected world position of the leaf after this change and all those before it.
        Vector3 leafWorld;
    };
    // The steps build on one another, so inserting or reordering one shifts the expected values of
    // those after it.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}, {1, 0, 0}},
        {"top moves",
         [&] {
             t.SetLocalPosition({10, 0, 0});
         },
         {11, 0, 0}},
        {"middle turns",
         [&] {
             // The leaf's offset (1, 0, 0) turns to (0, 1, 0) around the middle, which itself
             // stays at (10, 0, 0).
             m.SetLocalEulerAngles({0, 0, 90});
         },
         {10, 1, 0}},
        {"top grows",
         [&] {
             t.SetLocalScale({2, 2, 2});
         },
         {10, 2, 0}},
        {"top turns back",
         [&] {
             // The top's -90 cancels the middle's 90, leaving the doubled offset (2, 0, 0) along x
             // from 10.
             t.SetLocalRotation(Quaternion::Euler({0, 0, -90}));
         },
         {12, 0, 0}},
        {"middle placed in the world",
         [&] {
             // The middle's turn and the inherited scale stay, so the leaf still sits 2 along x
             // from it.
             m.SetPosition({0, 0, 0});
         },
         {2, 0, 0}},
        {"other moves, middle goes under it keeping its local values",
         [&] {
             // Leaving the top also drops its scale of 2: the middle lands at (3, 0, 0) and the
             // leaf's turned offset is one unit, (0, 1, 0).
             other->transform().SetPosition({3, 5, 0});
             m.SetParent(&other->transform(), false);  // its local place is (0, -5, 0), turned 90
         },
         {3, 1, 0}},
        {"the leaf moves",
         [&] {
             // Turned 90 degrees, (0, 2, 0) becomes (-2, 0, 0), which from the middle at x = 3
             // gives 1.
             l.SetLocalPosition({0, 2, 0});
         },
         {1, 0, 0}},
        {"middle becomes a root keeping its world place", [&] { m.SetParent(nullptr); }, {1, 0, 0}},
        {"other moves, no longer above",
         [&] {
             // A leftover link from the middle to its former parent would drag the leaf along
             // here.
             other->transform().SetPosition({50, 50, 0});
         },
         {1, 0, 0}},
    };
    for (const Step& step : steps) {
        (void)m.position();  // read the middle too, so both are kept before the change
        step.change();
        EXPECT_TRUE(ApproxEqual(l.position(), step.leafWorld, 1e-4f))
            << step.what << ": " << l.position().x << ", " << l.position().y;
        // An object's own position is the origin of its local space, so this catches an inverse
        // that lags behind the world matrix.
        EXPECT_TRUE(ApproxEqual(l.InverseTransformPoint(l.position()), Vector3{}, 1e-4f)) << step.what;
    }
}

TEST_F(TransformTest, SiblingOrderAndLookupsByNameAndPartOfAName) {
    auto* root = GameObject::Create("root");
    auto* x = GameObject::Create("x", &root->transform());
    auto* y = GameObject::Create("y", &root->transform());
    auto* head = GameObject::Create("big_head_2", &y->transform());
    EXPECT_EQ(y->transform().GetSiblingIndex(), 1);
    // The children start in creation order, x then y; this makes them y, x, and the
    // SetSiblingIndex call below restores x, y.
    y->transform().SetAsFirstSibling();
    EXPECT_EQ(root->transform().GetChild(0), &y->transform());
    x->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &x->transform());
    // A slash in the name steps down one level, so this reaches a grandchild of the root.
    EXPECT_EQ(root->transform().Find("y/big_head_2"), &head->transform());
    EXPECT_EQ(root->transform().Find("missing"), nullptr);
    // The match is on part of the name and reaches below the direct children, since the head hangs
    // under y.
    EXPECT_EQ(root->transform().FindChildContaining("head"), &head->transform());
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesAndRefusesCycles) {
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* child = GameObject::Create("child");
    EXPECT_TRUE(child->activeInHierarchy());
    // The child's own active flag is never touched; it goes inactive only through its new parent.
    child->transform().SetParent(&off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child already sits under this object, so accepting the call would close a loop; it is
    // refused with a logged error and the parent stays null.
    off->transform().SetParent(&child->transform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
    EXPECT_EQ(off->transform().parent(), nullptr);
}

}  // namespace
}  // namespace vk
