// 3D ray casts against boxes: nearest first, masks, tags and names, and rays that start inside a box.

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Boxes are set up with Cube, largely along the z axis, and rays run along that axis, so an
// expected distance can be read from the positions: the near face lies half the box's depth before
// its centre. Raycast gives the nearest hit and converts to false on a miss, while RaycastAll
// gives the whole list by distance. Both take an optional length and, after it, a layer mask.
class PhysicsTest : public EngineTest {
protected:
    BoxCollider* Cube(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
};

TEST_F(PhysicsTest, RayReportsTheNearestBoxWithItsTagNameAndSurface) {
    Cube("far", {0, 0, 10});
    Cube("peg_3", {0, 0, 5})->gameObject().SetTag("Peg");
    RaycastHit hit = Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "peg_3");
    EXPECT_TRUE(hit.collider->CompareTag("Peg"));
    // The near face is at 5 - 0.5 = 4.5, which is 14.5 from the start at -10. The length of 14
    // used below stops just short of it.
    EXPECT_FLOAT_EQ(hit.distance, 14.5f);
    EXPECT_TRUE(ApproxEqual(hit.point, {0, 0, 4.5f}));
    EXPECT_TRUE(ApproxEqual(hit.normal, {0, 0, -1}));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}), 14));
}

TEST_F(PhysicsTest, RayStartingInsideABoxDoesNotReportIt) {
    Cube("start", {0, 0, 0}, {2, 2, 2});
    Cube("next", {0, 0, 5});
    // The ray starts at the centre of "start" and leaves through its face at z 1; that way out is
    // not reported as a hit either.
    auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "next");
    // From outside the same box is hit.
    EXPECT_EQ(Physics::Raycast(Ray({0, 0, -3}, {0, 0, 1})).collider->gameObject().name(), "start");
}

TEST_F(PhysicsTest, AllHitsComeByDistanceAndMasksFilterThem) {
    // Made out of order, so the sorted result cannot come from the order of creation.
    Cube("c", {0, 0, 9});
    Cube("a", {0, 0, 3})->gameObject().SetLayer(LayerMask::NameToLayer("Entrant"));
    Cube("b", {0, 0, 6});
    Cube("off-axis", {5, 0, 6});
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    };
    Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(names(Physics::RaycastAll(ray)), (std::vector<std::string>{"a", "b", "c"}));
    // The near faces lie at 2.5, 5.5 and 8.5, so a length of 7 cuts off the last one.
    EXPECT_EQ(names(Physics::RaycastAll(ray, 7)), (std::vector<std::string>{"a", "b"}));
    // The length comes before the mask, so an unlimited one has to be passed to reach the mask.
    EXPECT_EQ(names(Physics::RaycastAll(ray, Physics::kInfinity, ~LayerMask::GetMask({"Entrant"}))),
              (std::vector<std::string>{"b", "c"}));
}

TEST_F(PhysicsTest, TurnedAndScaledBoxesAreHitOnTheirTurnedFaces) {
    auto* box = Cube("turned", {0, 0, 0}, {1, 1, 1});
    box->transform().SetEulerAngles({0, 90, 0});
    box->transform().SetLocalScale({4, 1, 1});  // the long local x now runs along world z
    RaycastHit hit = Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    // The length of 4 now spans z -2 to 2, so the near face is 10 - 2 = 8 away. The turn brings in
    // rounding, hence the tolerance here and the approximate comparisons below.
    EXPECT_NEAR(hit.distance, 8, 1e-4);
    EXPECT_TRUE(ApproxEqual(hit.normal, {0, 0, -1}));
    EXPECT_TRUE(ApproxEqual(box->bounds().size(), {1, 1, 4}));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 1})));
}

}  // namespace
}  // namespace vk::test
