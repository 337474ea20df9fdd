/*
 * Builds small UI trees on the fixture's 1280 by 720 canvas and checks the rectangles that come
 * out of anchors, canvas scaling, layout groups and size fitters. A test sets up rects and
 * components, triggers placement by running a frame, forcing a canvas update or rebuilding one
 * rect, and then compares world rects, whose y grows upwards from the bottom of the screen. The
 * choice of trigger is part of what is tested: some results must be readable straight after a
 * setter, others only once the layout has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITestScene.h"

namespace vk::test {
namespace {

class LayoutTest : public UITest {};

// A child rect stretched over its parent, `inset` in from every edge.
RectTransform& StretchedChild(const std::string& name, GameObject& parent, float inset) {
    // The zero rect is only a starting point. Offsets are measured from the anchors, so the
    // anchors are spread first; the upper offset is negative because inwards from the upper-right
    // anchor is down and left. An inset of 10 in a 400 by 200 parent leaves 380 by 180.
    RectTransform& rt = PlacedChild(name, parent, {0, 0, 0, 0});
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetOffsetMin({inset, inset});
    rt.SetOffsetMax({-inset, -inset});
    return rt;
}

// Compares in world units after anchors, pivots and canvas scale have been applied, with a
// tolerance of 0.01. The object's name is added to a failure because one test often checks several
// rects.
void ExpectRect(const RectTransform& rt, Rect expected) {
    Rect r = rt.worldRect();
    EXPECT_NEAR(r.x, expected.x, 0.01f) << rt.gameObject().name();
    EXPECT_NEAR(r.y, expected.y, 0.01f) << rt.gameObject().name();
    EXPECT_NEAR(r.width, expected.width, 0.01f) << rt.gameObject().name();
    EXPECT_NEAR(r.height, expected.height, 0.01f) << rt.gameObject().name();
}

TEST_F(LayoutTest, TheScalerFitsTheReferenceResolutionAtEachWindowSize) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Halfway between matching width and height, the scale is the geometric mean of the two
    // ratios: a 540 by 960 screen gives 0.5 for both and so 0.5.
    scaler->matchWidthOrHeight = 0.5f;
    // A bar stretched along the top, 200 units high.
    RectTransform& bar = Child("Bar", *canvasObject, {0, 0, 0, 200});
    bar.SetAnchorMin({0, 1});
    bar.SetAnchorMax({1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, 0});
    // With the x anchors at 0 and 1, a width delta of 0 means exactly the parent's width, while
    // the y anchors coincide, so 200 is the height itself.
    bar.SetSizeDelta({0, 200});

    struct Case {
        Vector2 screen;
        float scale;
    } cases[] = {
        {{1080, 1920}, 1.0f}, {{540, 960}, 0.5f}, {{1280, 720}, 2.0f / 3}};  // sqrt(1280/1080 * 720/1920)
    for (const Case& c : cases) {
        // The canvas reads its size through the source the fixture installed, so assigning
        // `screen` is enough for the next frame to pick it up.
        screen = c.screen;
        engine.RunFrames(1);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f);
        // The bar keeps 200 canvas units but its world rect is in pixels: at 1280 by 720 it is
        // about 133.3 high and starts at about y 586.7.
        ExpectRect(bar,
                   {0, c.screen.y - 200 * canvas->scaleFactor(), c.screen.x, 200 * canvas->scaleFactor()});
    }
    // The reference resolution changes at run time.
    screen = {1080, 1920};
    scaler->referenceResolution = {540, 960};
    // No frame runs here, so the forced update by itself has to pick up both the new screen size
    // and the new reference; 1080/540 and 1920/960 both give 2.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-4f);
}

TEST_F(LayoutTest, RectOffsetsAndSizeWithCurrentAnchorsAgree) {
    RectTransform& rt = Child("Box", *canvasObject, {0, 0, 0, 0});
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    ExpectRect(rt, {10, 20, 1280 - 40, 720 - 60});
    // The anchors stay stretched over 1280 units, so a width of 100 has to be reached through the
    // size delta, 100 - 1280 = -1180. Corners 0 and 2 are diagonally opposite, which makes their x
    // difference the width.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt.rect().width, 100, 1e-3f);
    auto corners = rt.GetWorldCorners();
    EXPECT_NEAR(corners[2].x - corners[0].x, 100, 1e-3f);
}

TEST_F(LayoutTest, AStretchedRectFollowsTheParentItIsMovedToAndAParentRectTakenAway) {
    RectTransform& wide = Child("Wide", *canvasObject, {0, 0, 400, 100});
    RectTransform& narrow = Child("Narrow", *canvasObject, {0, 0, 60, 30});
    RectTransform& fill = StretchedChild("Fill", wide.gameObject(), 0);
    EXPECT_NEAR(fill.rect().width, 400, 1e-3f);
    // Passing false keeps the local values instead of the world position, so the same zero offsets
    // now span the narrow parent. The size is read with no update in between, so a cached parent
    // rect must not survive the move.
    fill.transform().SetParent(&narrow.transform(), false);
    EXPECT_EQ(fill.parentRect(), &narrow);
    EXPECT_NEAR(fill.rect().width, 60, 1e-3f);
    EXPECT_NEAR(fill.rect().height, 30, 1e-3f);
    // The parent's rect removed: no parent rect, so the stretch spans nothing.
    Object::Destroy(&narrow);
    // Only the RectTransform component is destroyed; its GameObject remains the parent and can be
    // given a new rect below. The loss must show at once and still hold after a frame has run.
    EXPECT_EQ(fill.parentRect(), nullptr);
    EXPECT_NEAR(fill.rect().width, 0, 1e-3f);
    engine.RunFrames(1);
    EXPECT_EQ(fill.parentRect(), nullptr);
    // A rect given to the parent again is found.
    RectTransform& again = EnsureRectTransform(fill.transform().parent()->gameObject());
    EXPECT_EQ(fill.parentRect(), &again);
}

TEST_F(LayoutTest, NestedRectsFollowEveryChangeOfTheRectsAboveThem) {
    // Outer, a middle rect inset 10 inside it, an inner one on the middle's upper-right quarter.
    RectTransform& outer = Child("Outer", *canvasObject, {100, 50, 400, 200});
    RectTransform& other = Child("Other", *canvasObject, {0, 0, 200, 100});
    // The expected numbers follow from the insets: the middle rect starts at 110, 60 and is 380 by
    // 180, and the inner one starts at its centre, 110 + 190 = 300 and 60 + 90 = 150, with half
    // its size.
    RectTransform& middle = StretchedChild("Middle", outer.gameObject(), 10);
    RectTransform& inner = Child("Inner", middle.gameObject(), {0, 0, 0, 0});
    inner.SetAnchorMin({0.5f, 0.5f});
    inner.SetAnchorMax({1, 1});
    inner.SetPivot({0.5f, 0.5f});
    inner.SetSizeDelta({0, 0});
    inner.SetAnchoredPosition({0, 0});

    auto grow = [&] { outer.SetSizeDelta({600, 300}); };
    auto move = [&] { outer.SetAnchoredPosition({0, 0}); };
    // The anchored position stays at 0, 0 and now places the centre, so the 600 by 300 outer rect
    // shifts to -300, -150 and the middle one to -290, -140.
    auto centrePivot = [&] { outer.SetPivot({0.5f, 0.5f}); };
    auto reparent = [&] { middle.transform().SetParent(&other.transform(), false); };
    auto stretchOther = [&] {
        // The lower anchor is already at the corner, so moving the upper one and clearing the size
        // delta makes the rect exactly as large as the canvas.
        other.SetAnchorMax({1, 1});
        other.SetSizeDelta({0, 0});
    };
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool placedAtOnce;  // a setter places the rects below at once; a new parent waits for the canvas
        Rect middle, inner;
    } cases[] = {
        {"as built", [] {}, true, {110, 60, 380, 180}, {300, 150, 190, 90}},
        {"outer grows", grow, true, {110, 60, 580, 280}, {400, 200, 290, 140}},
        {"outer moves", move, true, {10, 10, 580, 280}, {300, 150, 290, 140}},
        {"outer pivot to its centre", centrePivot, true, {-290, -140, 580, 280}, {0, 0, 290, 140}},
        {"middle moved to another rect", reparent, false, {10, 10, 180, 80}, {100, 50, 90, 40}},
        {"other stretched over the canvas", stretchOther, true, {10, 10, 1260, 700}, {640, 360, 630, 350}},
    };
    // The cases build on one another, so their order matters: the outer rect that moves is already
    // the grown one. Checking before and after the canvas update shows that the immediate
    // placement and the one from the update agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        if (c.placedAtOnce) {
            ExpectRect(middle, c.middle);
            ExpectRect(inner, c.inner);
        }
        Canvas::ForceUpdateCanvases();
        ExpectRect(middle, c.middle);
        ExpectRect(inner, c.inner);
    }
}

TEST_F(LayoutTest, AVerticalGroupStacksControlledChildrenAndAFitterGrowsWithThem) {
    RectTransform& list = Child("List", *canvasObject, {0, 0, 300, 10});
    list.SetAnchorMin({0, 1});
    list.SetAnchorMax({0, 1});
    // With anchor and pivot both at the top left, the fitter's growth from 10 to 148 goes
    // downwards and the top edge stays at 720.
    list.SetPivot({0, 1});
    list.SetAnchoredPosition({0, 0});
    auto* group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the rows come out 300 - 5 - 5 = 290 wide, and the
    // first begins 10 below the top.
    group->padding = {5, 5, 10, 10};
    group->spacing = 4;
    group->childForceExpandHeight = false;
    list.gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        RectTransform& row = Child("Row" + std::to_string(i), list.gameObject(), {0, 0, 50, 50});
        row.gameObject().AddComponent<LayoutElement>()->preferredHeight = 30 + 10 * i;
    }
    // Lays out this one rect on the spot, with no frame or canvas update needed.
    LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    // 10 + 30 + 4 + 40 + 4 + 50 + 10
    EXPECT_NEAR(list.rect().height, 148, 1e-3f);
    ExpectRect(*list.transform().GetChild(0)->gameObject().GetComponent<RectTransform>(),
               {5, 720 - 40, 290, 30});
    // The last row's lower edge lies 10 + 30 + 4 + 40 + 4 + 50 = 138 below the top.
    ExpectRect(*list.transform().GetChild(2)->gameObject().GetComponent<RectTransform>(),
               {5, 720 - 138, 290, 50});
}

TEST_F(LayoutTest, AHorizontalGroupSharesSpareRoomByFlexibleSizeAndAlignsUncontrolledChildren) {
    RectTransform& row = Child("Row", *canvasObject, {0, 0, 400, 100});
    auto* group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    // Heights the group does not control stay as built, and MiddleLeft centres them: (100 - 20) /
    // 2 = 40 for A and (100 - 40) / 2 = 30 for B.
    group->childControlHeight = false;
    group->childAlignment = TextAnchor::MiddleLeft;
    RectTransform& a = Child("A", row.gameObject(), {0, 0, 10, 20});
    RectTransform& b = Child("B", row.gameObject(), {0, 0, 10, 40});
    auto* ea = a.gameObject().AddComponent<LayoutElement>();
    ea->preferredWidth = 100;
    ea->flexibleWidth = 1;
    auto* eb = b.gameObject().AddComponent<LayoutElement>();
    eb->preferredWidth = 100;
    eb->flexibleWidth = 3;
    engine.RunFrames(1);
    // 200 spare: 50 to A, 150 to B; heights kept and centred.
    ExpectRect(a, {0, 40, 150, 20});
    ExpectRect(b, {150, 30, 250, 40});
}

TEST_F(LayoutTest, AGridPlacesCellsRowByRowWithAFixedColumnCount) {
    RectTransform& grid = Child("Grid", *canvasObject, {0, 0, 500, 500});
    auto* g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // A width of 500 would hold four cells (4 * 100 + 3 * 10 = 430), so it is the constraint that
    // sends the third cell to a second row, at 500 - 50 - 5 - 50 = 395.
    g->constraintCount = 2;
    for (int i = 0; i < 3; ++i) Child("Cell" + std::to_string(i), grid.gameObject(), {0, 0, 1, 1});
    Canvas::ForceUpdateCanvases();
    auto cell = [&](int i) {
        return grid.transform().GetChild(i)->gameObject().GetComponent<RectTransform>();
    };
    ExpectRect(*cell(0), {0, 450, 100, 50});
    ExpectRect(*cell(1), {110, 450, 100, 50});
    ExpectRect(*cell(2), {0, 395, 100, 50});
    // Axis 1 is vertical: two rows and one gap, 50 + 5 + 50.
    EXPECT_NEAR(g->GetPreferredSize(1), 105, 1e-3f);
}

TEST_F(LayoutTest, MarkedLayoutsAreRebuiltBeforeTheNextDraw) {
    RectTransform& list = Child("List", *canvasObject, {0, 0, 100, 0});
    list.gameObject().AddComponent<VerticalLayoutGroup>();
    list.gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Child("Row", list.gameObject(), {0, 0, 10, 10})
        .gameObject()
        .AddComponent<LayoutElement>()
        ->preferredHeight = 25;
    LayoutRebuilder::MarkLayoutForRebuild(list);
    // Marking only queues the rebuild, and reading the rect does not trigger it, so the old height
    // of 0 is still seen until a frame has run.
    EXPECT_NEAR(list.rect().height, 0, 1e-3f);
    engine.RunFrames(1);
    EXPECT_NEAR(list.rect().height, 25, 1e-3f);
}

}  // namespace
}  // namespace vk::test
