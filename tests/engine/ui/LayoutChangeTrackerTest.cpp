#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UITestScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutChangeTracker.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UIText.h"

namespace vk::test {
namespace {

// Two panels side by side. The left one holds a list (a vertical group that fits its height) of three
// rows, each a horizontal group around a sized cell; the middle row also has a wrapping label. The right
// one holds a grid stretched over it.
class LayoutChangeTrackerTest : public UITest {
protected:
    LayoutChangeTrackerTest() {
        RectTransform& left = Child("Left", *canvasObject, {0, 0, 400, 720});
        list = &Child("List", left.gameObject(), {0, 0, 300, 0});
        list->SetAnchorMin({0, 1});
        list->SetAnchorMax({0, 1});
        list->SetPivot({0, 1});
        list->SetAnchoredPosition({0, 0});
        auto* column = list->gameObject().AddComponent<VerticalLayoutGroup>();
        column->spacing = 5;
        column->childForceExpandHeight = false;
        list->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i) {
            RectTransform& row = Child("Row" + std::to_string(i), list->gameObject(), {0, 0, 10, 10});
            row.gameObject().AddComponent<HorizontalLayoutGroup>()->childForceExpandWidth = false;
            rows[i] = &row;
            auto* cell =
                Child("Cell", row.gameObject(), {0, 0, 10, 10}).gameObject().AddComponent<LayoutElement>();
            cell->preferredWidth = 100;
            cell->preferredHeight = 30;
            cells[i] = cell;
        }
        label = Child("Label", rows[1]->gameObject(), {0, 0, 10, 10}).gameObject().AddComponent<UIText>();
        label->fontSize = 20;
        label->text = "Next";
        label->gameObject().AddComponent<LayoutElement>()->preferredWidth = 150;

        RectTransform& right = Child("Right", *canvasObject, {600, 0, 600, 400});
        right.gameObject().AddComponent<GridLayoutGroup>()->cellSize = {50, 50};
        for (int i = 0; i < 4; ++i) gridCells[i] = &Child("GridCell", right.gameObject(), {0, 0, 1, 1});
        rightPanel = &right;
        Canvas::ForceUpdateCanvases();
    }

    float Top(const RectTransform& rt) const {
        const Rect r = rt.worldRect();
        return r.y + r.height;
    }

    RectTransform* list = nullptr;
    RectTransform* rows[3] = {};
    LayoutElement* cells[3] = {};
    UIText* label = nullptr;
    RectTransform* rightPanel = nullptr;
    RectTransform* gridCells[4] = {};
};

// The list, its three rows, their cells and the label.
constexpr int kListObjects = 8;

TEST_F(LayoutChangeTrackerTest, AChangeInsideTheListLaysOutTheListAloneAndMovesTheRowsBelow) {
    struct Case {
        const char* change;
        std::function<void()> apply;
        // How far the last row moves down.
        std::function<float()> lastRowDrop;
        int objectsLaidOut = kListObjects;
    };
    float labelHeight = 0;
    const Case cases[] = {
        {"a cell's preferred height", [&] { cells[1]->preferredHeight = 50; }, [] { return 20.0f; }},
        {"the label's text",
         [&] {
             labelHeight = rows[1]->rect().height;
             label->text = "A much longer text that wraps over several lines in this narrow row";
         },
         [&] { return rows[1]->rect().height - labelHeight; }},
        {"a row hidden", [&] { rows[0]->gameObject().SetActive(false); },
         [&] { return -(rows[0]->rect().height + 5); }, kListObjects - 2},
        {"the row shown again", [&] { rows[0]->gameObject().SetActive(true); },
         [&] { return rows[0]->rect().height + 5; }},
        {"the group's spacing", [&] { list->gameObject().GetComponent<VerticalLayoutGroup>()->spacing = 15; },
         [] { return 20.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const float lastTop = Top(*rows[2]);
        const Rect gridCell = gridCells[3]->worldRect();
        c.apply();
        LayoutChangeTracker::ResetCounts();
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(LayoutChangeTracker::counts().rebuilds, 1);
        EXPECT_EQ(LayoutChangeTracker::counts().objectsLaidOut, c.objectsLaidOut);
        const float drop = c.lastRowDrop();
        EXPECT_GT(std::abs(drop), 1.0f);
        EXPECT_NEAR(lastTop - Top(*rows[2]), drop, 0.01f);
        EXPECT_EQ(gridCells[3]->worldRect(), gridCell);
        // Nothing changed since: nothing is laid out.
        LayoutChangeTracker::ResetCounts();
        Canvas::ForceUpdateCanvases();
        engine.RunFrames(2);
        EXPECT_EQ(LayoutChangeTracker::counts().rebuilds, 0);
    }
}

TEST_F(LayoutChangeTrackerTest, RectChangesLayOutOnlyTheLayoutsTheyReach) {
    // Resizing the right panel re-runs its grid alone.
    LayoutChangeTracker::ResetCounts();
    rightPanel->SetSizeDelta({100, 400});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(LayoutChangeTracker::counts().rebuilds, 1);
    EXPECT_EQ(LayoutChangeTracker::counts().objectsLaidOut, 1);
    // Two 50-unit cells to a row now: the third starts the second row.
    EXPECT_NEAR(gridCells[2]->worldRect().x, 600, 0.01f);
    EXPECT_NEAR(Top(*gridCells[2]), 350, 0.01f);

    // Moving a panel no group places moves what it holds without a layout.
    LayoutChangeTracker::ResetCounts();
    const float x = gridCells[0]->worldRect().x;
    rightPanel->SetAnchoredPosition(rightPanel->anchoredPosition() + Vector2{30, 0});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(LayoutChangeTracker::counts().rebuilds, 0);
    EXPECT_NEAR(gridCells[0]->worldRect().x, x + 30, 0.01f);

    // A row moved by hand is put back by its group; a row moved under the grid leaves the list.
    rows[2]->SetAnchoredPosition({500, 500});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(rows[2]->worldRect().x, 0, 0.01f);
    const float listHeight = list->rect().height;
    rows[2]->transform().SetParent(&rightPanel->transform(), false);
    LayoutChangeTracker::ResetCounts();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(LayoutChangeTracker::counts().rebuilds, 2);
    EXPECT_NEAR(list->rect().height, listHeight - 35, 0.01f);
    EXPECT_EQ(rows[2]->worldRect().size(), (Vector2{50, 50}));
}

TEST_F(LayoutChangeTrackerTest, AScreenSizeChangeLaysOutTheWholeCanvasOnce) {
    screen = {1920, 1080};
    LayoutChangeTracker::ResetCounts();
    engine.RunFrames(1);
    EXPECT_EQ(LayoutChangeTracker::counts().rebuilds, 1);
    EXPECT_EQ(LayoutChangeTracker::counts().objectsLaidOut, kListObjects + 1);
    EXPECT_NEAR(canvas->rectTransform().rect().height, 1080, 0.01f);
}

}  // namespace
}  // namespace vk::test
