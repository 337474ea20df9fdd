// Drawing order: layer, then order in layer, then z (farther first), ties in hierarchy order; sorting groups
// sort as one unit.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/SortingGroup.h"
#include "engine/render/WorldTextRenderer.h"
#include "support/RenderFixture.h"

namespace vk::test {
namespace {

using Order = std::vector<std::string>;

class DrawListOrder : public RenderTest {};

TEST_F(DrawListOrder, SortsByLayerThenOrderThenFartherZFirstThenHierarchy) {
    // Created in an order that is none of the expected criteria.
    Sprite("UiTop", {0, 0, 0}, "UI", 0);
    Sprite("DeskOrder2", {0, 0, 0}, "Desk", 2);
    Sprite("DeskOrder1Near", {0, 0, -1}, "Desk", 1);
    Sprite("DeskOrder1Far", {0, 0, 5}, "Desk", 1);
    Sprite("BackgroundTieA", {0, 0, 0}, "Background", 0);
    Sprite("BackgroundTieB", {0, 0, 0}, "Background", 0);
    Sprite("DefaultNegative", {0, 0, 0}, "Default", -3);
    EXPECT_EQ(Frame().DrawOrder(), (Order{"BackgroundTieA", "BackgroundTieB", "DefaultNegative",
                                          "DeskOrder1Far", "DeskOrder1Near", "DeskOrder2", "UiTop"}));
}

TEST_F(DrawListOrder, HierarchyTiesFollowDepthFirstSiblingOrder) {
    auto* a = Sprite("A", {}, "Desk");
    Sprite("A2", {}, "Desk", 0, &a->transform());
    Sprite("A1", {}, "Desk", 0, &a->transform());
    Sprite("B", {}, "Desk");
    a->transform().GetChild(1)->SetAsFirstSibling();  // A1 before A2
    EXPECT_EQ(Frame().DrawOrder(), (Order{"A", "A1", "A2", "B"}));
}

TEST_F(DrawListOrder, SortingGroupDrawsItsMembersAsOneUnitAtItsOwnPlace) {
    GameObject* group = GameObject::Create("Group");
    auto* sg = group->AddComponent<SortingGroup>();
    sg->SetSortingLayerName("Entrant");
    // Members claim layers far apart; inside the group they sort among themselves.
    Sprite("MemberUi", {}, "UI", 0, &group->transform());
    Sprite("MemberBackground", {}, "Background", 0, &group->transform());
    Sprite("Behind", {}, "Booth");
    Sprite("Front", {}, "Desk");
    EXPECT_EQ(Frame().DrawOrder(), (Order{"Behind", "MemberBackground", "MemberUi", "Front"}));

    // Switched off, the members sort on their own layers again.
    sg->SetEnabled(false);
    EXPECT_EQ(Frame().DrawOrder(), (Order{"MemberBackground", "Behind", "Front", "MemberUi"}));
}

TEST_F(DrawListOrder, GroupsOnOneLayerSortByTheGroupsZNotTheMembers) {
    // The desk stacks write z on the paper roots: the farther paper draws first.
    for (auto [name, z] : {std::pair{"PaperNear", -2.f}, std::pair{"PaperFar", 3.f}}) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition({0, 0, z});
        g->AddComponent<SortingGroup>()->SetSortingLayerName("Papers");
        Sprite((std::string(name) + "Sheet").c_str(), {0, 0, z}, "Default", 0, &g->transform());
    }
    EXPECT_EQ(Frame().DrawOrder(), (Order{"PaperFarSheet", "PaperNearSheet"}));
}

TEST_F(DrawListOrder, InactiveDisabledAndSpritelessRenderersDrawNothing) {
    Sprite("Shown", {});
    Sprite("Inactive", {})->gameObject().SetActive(false);
    Sprite("Disabled", {})->SetEnabled(false);
    Sprite("NoSprite", {})->SetSprite(static_cast<vk::Sprite*>(nullptr));
    auto* text = GameObject::Create("EmptyText")->AddComponent<WorldTextRenderer>();
    (void)text;
    EXPECT_EQ(Frame().DrawOrder(), (Order{"Shown"}));
}

TEST_F(DrawListOrder, EveryFrameRebuildsTheListAndDestroyedObjectsLeaveIt) {
    auto* s = Sprite("Gone", {});
    Sprite("Stays", {});
    EXPECT_EQ(Frame().DrawOrder(), (Order{"Gone", "Stays"}));
    Object::Destroy(&s->gameObject());
    EXPECT_EQ(Frame().DrawOrder(), (Order{"Stays"}));
    EXPECT_EQ(recorder.framesSubmitted(), 2);
}

TEST_F(DrawListOrder, UnknownSortingLayerDrawsOnDefaultAndIsReportedOnce) {
    Sprite("Odd", {}, "NoSuchLayer");
    Sprite("Odd2", {}, "NoSuchLayer");
    Sprite("Bg", {}, "Background");
    Sprite("Desk", {}, "Desk");
    EXPECT_EQ(Frame().DrawOrder(), (Order{"Bg", "Odd", "Odd2", "Desk"}));
    int reports = 0;
    for (auto& l : log.Lines()) reports += l.Text.find("NoSuchLayer") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// The draw list walks only the parts of the hierarchy holding something enabled to draw, so every way a
// renderer comes or goes (moved under another parent, its parent switched on or off, enabled, destroyed,
// a sorting group moved with its members) must show in the next frame.
TEST_F(DrawListOrder, RenderersThatMoveComeAndGoDrawInTheNextFrame) {
    GameObject* box = GameObject::Create("Box");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    auto* a = Sprite("A", {}, "Desk", 0, &box->transform());
    auto* b = Sprite("B", {}, "Desk", 1);
    Sprite("C", {}, "Desk", 2, &hidden->transform());
    GameObject* group = GameObject::Create("Group");
    group->AddComponent<SortingGroup>()->SetSortingLayerName("Background");
    Sprite("InGroup", {}, "UI", 0, &group->transform());
    struct Step {
        const char* what;
        std::function<void()> change;
        Order drawn;
    };
    const std::vector<Step> steps = {
        {"as built", [] {}, {"InGroup", "A", "B"}},
        {"B under the box", [&] { b->transform().SetParent(&box->transform()); }, {"InGroup", "A", "B"}},
        {"the box under the hidden one",
         [&] { box->transform().SetParent(&hidden->transform()); },
         {"InGroup"}},
        {"the hidden one shown", [&] { hidden->SetActive(true); }, {"InGroup", "A", "B", "C"}},
        {"A switched off", [&] { a->SetEnabled(false); }, {"InGroup", "B", "C"}},
        {"the box a root again", [&] { box->transform().SetParent(nullptr); }, {"InGroup", "B", "C"}},
        {"A switched on", [&] { a->SetEnabled(true); }, {"InGroup", "A", "B", "C"}},
        {"the group under the box, still a unit",
         [&] { group->transform().SetParent(&box->transform()); },
         {"InGroup", "A", "B", "C"}},
        {"the hidden one destroyed", [&] { Object::Destroy(hidden); }, {"InGroup", "A", "B"}},
        {"A's renderer destroyed", [&] { Object::DestroyImmediate(a); }, {"InGroup", "B"}},
        {"the box hidden", [&] { box->SetActive(false); }, {}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Frame().DrawOrder(), step.drawn) << step.what;
    }
}

// The draw list reads only an object's enabled drawing parts, kept in the order they were added: a renderer
// switched off and on again keeps its place before a later one, and only the object's first sorting group
// decides, so with it switched off a second one does not take over.
TEST_F(DrawListOrder, AnObjectsRenderersKeepTheirOrderAndOnlyItsFirstSortingGroupCounts) {
    auto* sprite = Sprite("Both", {}, "Desk");
    auto* text = sprite->gameObject().AddComponent<WorldTextRenderer>();
    text->SetText("Label");
    text->SetSortingLayerName("Desk");
    auto kinds = [&] {
        std::vector<DrawItemKind> out;
        for (const DrawRecord& r : Frame().records())
            if (r.object == "Both") out.push_back(r.kind);
        return out;
    };
    const std::vector<DrawItemKind> spriteThenText = {DrawItemKind::Quad, DrawItemKind::TextRun};
    EXPECT_EQ(kinds(), spriteThenText);
    sprite->SetEnabled(false);
    EXPECT_EQ(kinds(), std::vector<DrawItemKind>{DrawItemKind::TextRun});
    sprite->SetEnabled(true);
    EXPECT_EQ(kinds(), spriteThenText);

    GameObject* group = GameObject::Create("Group");
    auto* first = group->AddComponent<SortingGroup>();
    first->SetSortingLayerName("Background");
    group->AddComponent<SortingGroup>()->SetSortingLayerName("Booth");
    Sprite("Member", {}, "UI", 0, &group->transform());
    EXPECT_EQ(Frame().DrawOrder(), (Order{"Member", "Both"}));
    first->SetEnabled(false);
    EXPECT_EQ(Frame().DrawOrder(), (Order{"Both", "Member"}));
    first->SetEnabled(true);
    EXPECT_EQ(Frame().DrawOrder(), (Order{"Member", "Both"}));
}

}  // namespace
}  // namespace vk::test
