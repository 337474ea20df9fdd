// 2D queries: which colliders a point, box or ray finds, in which order, through which layer masks; and the
// trigger enter/exit notifications.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// The tests build small scenes, largely through Box, then put a question to Physics2D and compare
// the answer by object name and order. For point and box queries a smaller z counts as nearer the
// camera, and at equal z the collider enabled last comes first, so the order in which a test makes
// or re-enables its boxes is part of its data. Ray tests add distances worked out from the box
// edges. The trigger tests move colliders, step the engine and read a shared list of events that
// Recorder components fill.
class Physics2DTest : public EngineTest {
protected:
    // The default box reaches one unit to each side of its position, so boxes at the same x and y
    // all cover a point such as (0.5, 0.5). The size has no z: the z of the position serves as
    // depth alone.
    BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = {2, 2}, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    // Keeps the order of the list, which is what the tests compare, and lets a failure print names
    // instead of pointers.
    static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->gameObject().name());
        return out;
    }
    // A hit inside a list is taken to have a collider; the pointer is used without a check.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }
};

TEST_F(Physics2DTest, AllCollidersAtAPointComeNearestTheCameraFirstThenLatestEnabled) {
    // Four of the boxes cover (0.5, 0.5), and three of those share z 0, so only the time of
    // enabling can order the three.
    Box("back-early", {0, 0, 0});
    Box("front", {0, 0, -5});
    Box("back-late", {0, 0, 0});
    auto* reenabled = Box("back-reenabled", {0, 0, 0});
    // Has the smallest z of all but spans x 9 to 11: depth must not bring in a collider that the
    // point misses.
    Box("elsewhere", {10, 0, -9});
    reenabled->SetEnabled(false);
    reenabled->SetEnabled(true);  // enabling again puts it on top of its equals
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0.5f})),
              (std::vector<std::string>{"front", "back-reenabled", "back-late", "back-early"}));
    // The single query has to agree with the head of the list above, and it gives null where
    // nothing lies.
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f})->gameObject().name(), "front");
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

TEST_F(Physics2DTest, LayerMasksSelectByTheObjectsLayer) {
    // Looked up by name, so the cases below hold whatever numbers these two layers have.
    const int entrant = LayerMask::NameToLayer("Entrant");
    const int stamp = LayerMask::NameToLayer("Stamp");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // -1 is no layer number and must not be used as a shift count when a mask is built by hand.
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(stamp), "Stamp");
    // The four boxes are one unit apart in z. Each expected list is therefore ignored (-2), stamp
    // (-1), plain (0), entrant (1), with the masked ones left out.
    Box("plain", {0, 0, 0});
    Box("entrant", {0, 0, 1}, {2, 2}, entrant);
    Box("stamp", {0, 0, -1}, {2, 2}, stamp);
    Box("ignored", {0, 0, -2}, {2, 2}, LayerMask::NameToLayer("Ignore Raycast"));
    struct Case {
        int mask;
        std::vector<std::string> found;
    };
    // Bit n of a mask admits layer n. The default mask leaves out the Ignore Raycast layer, while
    // a complement such as the fifth row clears the Stamp bit alone and so lets "ignored" back in.
    // A mask of 0 finds nothing; it does not mean "no filter".
    const Case cases[] = {
        {LayerMask::DefaultRaycastLayers, {"stamp", "plain", "entrant"}},
        {LayerMask::Everything, {"ignored", "stamp", "plain", "entrant"}},
        {LayerMask::GetMask({"Entrant"}), {"entrant"}},
        {LayerMask::GetMask({"Entrant", "Stamp"}), {"stamp", "entrant"}},
        {~LayerMask::GetMask({"Stamp"}), {"ignored", "plain", "entrant"}},
        {0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, c.mask)), c.found) << c.mask;
    // An unknown name adds no bit and does not spoil the others, but the warning makes a mistyped
    // layer visible in the log.
    EXPECT_EQ(LayerMask::GetMask({"Entrant", "Nowhere"}), 1 << entrant);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

TEST_F(Physics2DTest, DisabledCollidersAndInactiveObjectsAreNotFound) {
    auto* off = Box("off", {0, 0, 0});
    auto* hidden = Box("hidden", {0, 0, 0});
    Box("on", {0, 0, 0});
    // All three boxes cover the origin, so only their state can keep two of them out: one through
    // the collider's own flag, the other through its object.
    off->SetEnabled(false);
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0})), std::vector<std::string>{"on"});
    // "on" is the only collider left to find here. If destruction took effect only at the end of a
    // frame, the next query would still return it.
    Object::Destroy(&Physics2D::OverlapPoint({0, 0})->gameObject());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // a destroyed object is gone at once for queries
}

TEST_F(Physics2DTest, ShapesContainTheirPointsUnderTransform) {
    auto* rotated = Box("rotated", {10, 0, 0}, {4, 1});
    // Turned, the 4 by 1 box covers x 9.5 to 10.5 and y -2 to 2. The point (11.9, 0) would lie
    // inside the unturned box, so ignoring the rotation fails both probes.
    rotated->transform().SetEulerAngles({0, 0, 90});
    GameObject* round = GameObject::Create("round");
    round->transform().SetPosition({20, 0, 0});
    round->transform().SetLocalScale({2, 1, 1});
    auto* circle = round->AddComponent<CircleCollider2D>();
    // The offset is in local units, so the x scale of 2 doubles it. No radius is set: the edge
    // expected at x 23, between the probes at 22.9 and 23.1, rests on the default one.
    circle->SetOffset({1, 0});
    GameObject* ell = GameObject::Create("ell");
    ell->transform().SetPosition({30, 0, 0});
    auto* poly = ell->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});  // an L, concave
    struct Case {
        Vector2 p;
        const char* expected;
    };
    // The point (31.5, 1.5) falls in the notch of the L, within its bounds but outside its
    // outline, so a check against the bounds alone would fail there.
    const Case cases[] = {
        {{10, 1.9f}, "rotated"}, {{11.9f, 0}, "none"},  // the long side now runs along y
        {{22.9f, 0}, "round"},   {{23.1f, 0}, "none"},  // centre (22,0), radius 0.5 scaled by 2
        {{30.5f, 1.5f}, "ell"},  {{31.5f, 1.5f}, "none"}, {{31.5f, 0.5f}, "ell"},
    };
    for (const auto& c : cases) {
        Collider2D* hit = Physics2D::OverlapPoint(c.p);
        // A miss is turned into the name "none", so hits and misses can share one table and a null
        // result is not dereferenced.
        EXPECT_EQ(hit ? hit->gameObject().name() : "none", c.expected) << c.p.x << "," << c.p.y;
    }
}

TEST_F(Physics2DTest, BoundsFollowSizeOffsetAndTransformAtOnce) {
    auto* box = Box("box", {1, 2, 3}, {2, 4});
    // The box is flat: both corners take the object's z of 3. In x it spans 1 - 1 to 1 + 1, in y 2
    // - 2 to 2 + 2.
    EXPECT_EQ(box->bounds().min(), Vector3(0, 0, 3));
    EXPECT_EQ(box->bounds().max(), Vector3(2, 4, 3));
    // No frame runs between a change and the next read, so the bounds must already reflect it. The
    // offset moves the centre from x 1 to 1 + 1 = 2.
    box->SetSize({4, 4});
    box->SetOffset({1, 0});
    EXPECT_EQ(box->bounds().center, Vector3(2, 2, 3));
    EXPECT_EQ(box->bounds().size(), Vector3(4, 4, 0));
    box->transform().SetPosition({0, 0, 0});
    // Scale acts on the offset as well as the size: the offset of 1 becomes 0.5 and the side of 4
    // becomes 2.
    box->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(box->bounds().center, Vector3(0.5f, 0, 0));
    EXPECT_EQ(box->bounds().size(), Vector3(2, 2, 0));
}

TEST_F(Physics2DTest, AnOutlineAlreadyAskedForFollowsEachLaterChange) {
    GameObject* holder = GameObject::Create("holder");
    auto* box = Box("box", {0, 0, 0}, {2, 2});
    // The box, like the disc below, hangs under the holder, so a change to the holder has to reach
    // a collider whose own object was not touched.
    box->transform().SetParent(&holder->transform());
    GameObject* ell = GameObject::Create("ell");
    auto* poly = ell->AddComponent<PolygonCollider2D>();
    poly->SetPoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ell->transform().SetPosition({10, 0, 0});
    GameObject* round = GameObject::Create("round");
    round->transform().SetParent(&holder->transform());
    round->transform().SetPosition({20, 0, 0});
    auto* circle = round->AddComponent<CircleCollider2D>();
    struct Case {
        const char* change;
        // Runs when the loop reaches the case, not when the table is built, so the outline can be
        // asked for first.
        std::function<void()> apply;
        const Collider2D* collider;
        // World points probed after the change. In each case nowInside lay outside the previous
        // outline, so a collider that kept its old shape fails.
        Vector2 nowInside, nowOutside;
    };
    // The cases build on one another and cannot be reordered. The holder stays at y 5 after the
    // first, so in the third the box centre is at 5 + 3 = 8 and it spans y 7 to 9: 8.5 is inside
    // and the old centre 5 is not.
    const Case cases[] = {
        {"the parent moves",
         [&] {
             holder->transform().SetPosition({0, 5, 0});
         },
         box,
         {0, 5},
         {0, 0}},
        {"the box grows",
         [&] {
             box->SetSize({6, 2});
         },
         box,
         {2.5f, 5},
         {0, 6.5f}},
        {"the offset moves it",
         [&] {
             box->SetOffset({0, 3});
         },
         box,
         {0, 8.5f},
         {0, 5}},
        {"the outline's points change",
         [&] {
             poly->SetPoints({{0, 0}, {3, 0}, {3, 1}, {0, 1}});
         },
         poly,
         {12.5f, 0.5f},
         {10.5f, 1.5f}},
        {"the parent is scaled",
         [&] {
             // The disc's local x of 20 becomes 60 and its radius of 0.5 becomes 1.5, which puts
             // the right edge at 61.5, between the two probes. Its y stays at the holder's 5.
             holder->transform().SetLocalScale({3, 3, 1});
         },
         circle,
         {61.2f, 5},
         {61.6f, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        (void)c.collider->WorldShape();  // asked for before the change
        c.apply();
        // Asks the collider itself rather than the scene, so the other shapes cannot answer in its
        // place.
        EXPECT_TRUE(c.collider->OverlapPoint(c.nowInside));
        EXPECT_FALSE(c.collider->OverlapPoint(c.nowOutside));
    }
}

TEST_F(Physics2DTest, RaysReportHitsByDistanceWithPointAndNormal) {
    // The farther box is made first, and the nearer one has the larger z, so neither creation
    // order nor depth could give the expected order by distance.
    Box("far", {10, 0, 0});
    Box("near", {4, 0, 5});
    Box("beyond", {30, 0, 0});
    auto* circle = GameObject::Create("disc")->AddComponent<CircleCollider2D>();
    circle->transform().SetPosition({7, 0, 0});
    // The direction has length 2, yet distances come out in world units, so it is normalised
    // first. The limit of 20 is a true length as well: "beyond" begins at x 29 and is left out.
    auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 20);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "disc", "far"}));
    // A hit lies on the near edge, not at the centre: 4 - 1 = 3 for the first box, 7 - 0.5 = 6.5
    // for the disc and 10 - 1 = 9 for the last box.
    EXPECT_FLOAT_EQ(hits[0].distance, 3);
    EXPECT_EQ(hits[0].point, Vector2(3, 0));
    EXPECT_EQ(hits[0].normal, Vector2(-1, 0));
    EXPECT_FLOAT_EQ(hits[1].distance, 6.5f);
    EXPECT_FLOAT_EQ(hits[2].distance, 9);
    // A miss is a hit whose collider is null. The first ray ends at 2.5, short of the edge at 3;
    // the second runs up the y axis, past every shape.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 2.5f).collider, nullptr);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100).collider, nullptr);
}

TEST_F(Physics2DTest, ZeroDirectionRayFindsEveryColliderAtItsOriginInQueryOrder) {
    // The console's buttons lie on its body: the body is returned first, the button second.
    Box("body", {0, 0, -1}, {10, 10});
    Box("button", {1, 1, 0}, {1, 1});
    // A zero direction cannot be normalised, so the ray acts as a point query at its origin. The
    // order then comes from depth, z -1 before z 0, as for OverlapPointAll.
    auto hits = Physics2D::RaycastAll({1, 1}, {0, 0});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"body", "button"}));
    EXPECT_EQ(hits[1].distance, 0);
    EXPECT_EQ(hits[1].point, Vector2(1, 1));
}

TEST_F(Physics2DTest, CameraRayMeetsColliderPlanesNearestFirst) {
    Box("paper", {0, 0, -8.75f});
    Box("desk", {0, 0, 0}, {20, 20});
    Box("book-button", {0, 0, -2});
    // Each collider is met where the ray crosses the plane of its z, and the point of crossing
    // must lie inside the outline. From z -10 to the paper at -8.75 that is 1.25.
    Ray ray({0.5f, 0.5f, -10}, {0, 0, 1});
    auto hits = Physics2D::GetRayIntersectionAll(ray, 100);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"paper", "book-button", "desk"}));
    EXPECT_FLOAT_EQ(hits[0].distance, 1.25f);
    // The planes lie 1.25, 8 and 10 away, so a length of 5 reaches the paper alone.
    EXPECT_EQ(Physics2D::GetRayIntersectionAll(ray, 5).size(), 1u);
    // This ray points away from the scene: planes behind its start do not count, and the empty hit
    // converts to false.
    EXPECT_FALSE(Physics2D::GetRayIntersection(Ray({0, 0, -10}, {0, 0, -1})));
}

// The single hit is the first of the sorted list: a nearer collider the point misses does not count, a tie in
// depth goes to the one enabled last, a masked layer is skipped, and a ray too short finds nothing.
TEST_F(Physics2DTest, CameraRayTakesTheFirstOfAllItsHits) {
    // Spans x 2.5 to 3.5, so the ray at x 0.5 passes it by, although its plane at z -9 is the
    // first one crossed.
    Box("near-miss", {3, 0, -9}, {1, 1});
    BoxCollider2D* tieA = Box("tie-a", {0, 0, -5});
    Box("tie-b", {0, 0, -5});
    Box("masked", {0, 0, -7}, {2, 2}, LayerMask::NameToLayer("Stamp"));
    Box("far", {0, 0, 0}, {20, 20});
    const Ray ray({0.5f, 0.5f, -10}, {0, 0, 1});
    const int noStamp = ~(1 << LayerMask::NameToLayer("Stamp"));
    // Puts the same question to the single query and to the list query and requires the same
    // collider, point and distance, so each call below also checks that the two agree. An empty
    // list must go with a null collider.
    auto first = [&](float distance) {
        RaycastHit2D one = Physics2D::GetRayIntersection(ray, distance, noStamp);
        auto all = Physics2D::GetRayIntersectionAll(ray, distance, noStamp);
        EXPECT_EQ(one.collider, all.empty() ? nullptr : all.front().collider);
        if (!all.empty()) {
            EXPECT_EQ(one.point, all.front().point);
            EXPECT_FLOAT_EQ(one.distance, all.front().distance);
        }
        return one ? one.collider->gameObject().name() : std::string("none");
    };
    EXPECT_EQ(first(100), "tie-b");
    // Switching tie-a off and on makes it the latest enabled, which swaps the tie without moving
    // anything.
    tieA->SetEnabled(false);
    tieA->SetEnabled(true);
    EXPECT_EQ(first(100), "tie-a");
    // A length of 3 reaches z -7, where only the masked box lies; the tied pair would need 5.
    EXPECT_EQ(first(3), "none");
    // With no mask given the Stamp box counts, and at z -7 it lies in front of the pair at -5.
    // This shows that it was the mask that kept it out before.
    EXPECT_EQ(Physics2D::GetRayIntersection(ray, 100).collider->gameObject().name(), "masked");
}

TEST_F(Physics2DTest, OverlapBoxSkipsMaskedLayersAndPicksTheNearest) {
    // At z -9 this box would win every query here, so each result below depends on the mask.
    Box("bar-mark", {0, 0, -9}, {1, 1}, LayerMask::NameToLayer("Stamp"));
    // The query box ends at x 0.5. This paper begins at 0.85 - 0.5 = 0.35 and the passport at 0.95
    // - 0.5 = 0.45, so both overlap it although neither centre lies inside it.
    Box("desk-paper", {0.85f, 0, -1}, {1, 1});
    Box("passport", {0.95f, 0.3f, -3}, {1, 1});
    Box("far-away", {9, 9, -5});
    int mask = ~LayerMask::GetMask({"Stamp"});
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 0}, {1, 1}, 0, mask)),
              (std::vector<std::string>{"passport", "desk-paper"}));
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {1, 1}, 0, mask)->gameObject().name(), "passport");
    // Turned by 45 degrees the box reaches further along its diagonal.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {0.6f, 0.6f}, 0, mask).size(), 0u);
    // Half a side of 0.6 is 0.3, short of the paper's edge at 0.35. Half the diagonal is about
    // 0.42, which passes that edge but not the passport's at 0.45, so exactly one is found.
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 0}, {0.6f, 0.6f}, 45, mask).size(), 1u);
}

// Turns each call into a line "receiver enter other" or "receiver exit other", so a test can tell
// which side was notified.
class Recorder : public Component, public TriggerListener2D {
public:
    // Must be set before the first contact, since both callbacks use it unchecked. Recorders that
    // share one list also show the order of calls across objects.
    std::vector<std::string>* events = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        events->push_back(gameObject().name() + " enter " + other.gameObject().name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        events->push_back(gameObject().name() + " exit " + other.gameObject().name());
    }
};

TEST_F(Physics2DTest, TriggersReportEnterOnceAndExitWhenApartOrDisabled) {
    std::vector<std::string> events;
    auto* car = Box("car", {-5, 0, 0}, {1, 1});
    // Only the car is a trigger, yet both objects expect calls: one trigger in a pair is enough to
    // notify both sides.
    car->SetIsTrigger(true);
    car->gameObject().AddComponent<Recorder>()->events = &events;
    auto* block = Box("block_dark", {0, 0, 0}, {1, 1});
    block->gameObject().AddComponent<Recorder>()->events = &events;
    Box("plain-neighbour", {5, 0, 0}, {1, 1});  // two plain colliders never report to each other

    engine.RunFrames(2);
    EXPECT_TRUE(events.empty());
    // The centres are now 0.5 apart and the boxes are 1 wide, so they overlap. Running three
    // frames with one enter per side shows that a lasting contact is not reported again.
    car->transform().SetPosition({-0.5f, 0, 0});
    engine.RunFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"car enter block_dark", "block_dark enter car"}));
    events.clear();
    car->transform().SetPosition({-5, 0, 0});
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"car exit block_dark", "block_dark exit car"}));
    events.clear();
    // Brings the two together again, so that there is a contact for the disabling below to end.
    car->transform().SetPosition({0, 0, 0});
    engine.Step();
    ASSERT_EQ(events.size(), 2u);
    events.clear();
    block->SetEnabled(false);  // ends the contact at once, while both can still be named
    EXPECT_EQ(events, (std::vector<std::string>{"car exit block_dark", "block_dark exit car"}));
    events.clear();
    // Later frames must neither repeat the exit already given nor start a new contact with the
    // disabled block, although the two still cover the same place.
    engine.RunFrames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(Physics2DTest, EveryTouchingPairWithATriggerIsReportedOnceWhicheverWasMadeFirst) {
    std::vector<std::string> events;
    // The flag is set before any frame runs, so no contact is judged with the wrong kind. The box
    // is returned so that a group can be extended.
    auto listen = [&](BoxCollider2D* box, bool trigger) {
        box->SetIsTrigger(trigger);
        box->gameObject().AddComponent<Recorder>()->events = &events;
        return box;
    };
    // Groups far apart: a solid made before its trigger, a trigger made before its solid, two triggers, and
    // a trigger and a solid on one object.
    listen(Box("desk", {0, 0, 0}), false);
    listen(Box("stamp", {0.5f, 0, 0}), true);
    listen(Box("zone", {20, 0, 0}), true);
    listen(Box("paper", {20.5f, 0, 0}), false);
    listen(Box("left", {40, 0, 0}), true);
    listen(Box("right", {40.5f, 0, 0}), true);
    BoxCollider2D* self = listen(Box("self", {60, 0, 0}), true);
    // This second box covers the first completely, yet no line with "self" is expected: colliders
    // of one object do not report to each other.
    self->gameObject().AddComponent<BoxCollider2D>()->SetSize({2, 2});
    Box("plain-a", {80, 0, 0});
    Box("plain-b", {80.5f, 0, 0});

    engine.RunFrames(2);
    // The order between pairs is left open, so the lines are sorted first. Sorting keeps
    // duplicates, so a pair reported twice would still fail.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"desk enter stamp", "left enter right", "paper enter zone",
                                                "right enter left", "stamp enter desk", "zone enter paper"}));
}

TEST_F(Physics2DTest, ClonedCollidersKeepTheirShape) {
    auto* box = Box("original", {0, 0, 0}, {3, 1});
    box->SetOffset({1, 0});
    box->SetIsTrigger(true);
    GameObject* copy = GameObject::Instantiate(box->gameObject());
    auto* cloned = copy->GetComponent<BoxCollider2D>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->size(), Vector2(3, 1));
    EXPECT_EQ(cloned->offset(), Vector2(1, 0));
    EXPECT_TRUE(cloned->isTrigger());
    // The clone was not moved, so both boxes span x 1 - 1.5 = -0.5 to 1 + 1.5 = 2.5. The point x 2
    // needs the copied offset, as a centred box would end at 1.5, and finding two shows that the
    // clone takes part in queries.
    EXPECT_EQ(Physics2D::OverlapPointAll({2, 0}).size(), 2u);
}

}  // namespace
}  // namespace vk::test
