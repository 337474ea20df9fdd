/*
 * Sends scripted pointer input through the event system and checks which object answers and in
 * what order. A test lays out panels, adds Recorder components that write to one shared log,
 * schedules input for given frames and then runs the engine past them. Frame numbers count from
 * the start of the test, so later input has to be scheduled beyond the frames already run. Tests
 * that ask for raycasts directly first force a canvas update, since they run no frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UITestScene.h"

namespace vk::test {
namespace {

// Writes every pointer event it hears into a shared log, by object name.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // Keeps a plain pointer, so the vector has to outlive the component.
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    // Records where the press happened, not where the pointer is when the drag starts.
    void OnBeginDrag(PointerEventData& d) override { Add("begin@" + std::to_string(int(d.pressPosition.x))); }
    void OnDrag(PointerEventData& d) override { Add("drag" + std::to_string(int(d.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnScroll(PointerEventData& d) override { Add("scroll" + std::to_string(int(d.scrollDelta.y))); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

private:
    // The colon matters: Presses finds hover entries by searching for ":enter" and ":exit".
    void Add(const std::string& what) { _log->push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>* _log;
};

class EventSystemTest : public UITest {
protected:
    // The log without hover events.
    std::vector<std::string> Presses() const {
        // Scripted clicks also move the pointer and so bring hover events. Leaving them out lets
        // the press tests compare whole lists.
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.find(":enter") == std::string::npos && e.find(":exit") == std::string::npos)
                out.push_back(e);
        return out;
    }
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TheTopmostElementTakesThePressAndLaterSiblingsAreOnTop) {
    // Back spans 100 to 300 and Front 150 to 350 on both axes. The front element alone hears the
    // first click: a press isn't passed on to what it covers.
    Image& back = Panel("Back", *canvasObject, {100, 100, 200, 200});
    Image& front = Panel("Front", *canvasObject, {150, 150, 200, 200});
    back.gameObject().AddComponent<Recorder>(&log);
    front.gameObject().AddComponent<Recorder>(&log);
    script.ClickAt(2, {160, 160});  // inside both
    script.ClickAt(5, {110, 110});  // inside the back one only
    engine.RunFrames(7);
    EXPECT_EQ(Presses(), (std::vector<std::string>{"Front:down", "Front:up", "Front:click", "Back:down",
                                                   "Back:up", "Back:click"}));
}

TEST_F(EventSystemTest, AHigherSortOrderCanvasIsOnTopOfAnotherCanvas) {
    GameObject* top = GameObject::Create("TopCanvas");
    EnsureRectTransform(*top);
    // Both panels have the same rectangle, so nothing but the canvas order can decide who gets the
    // click.
    top->AddComponent<Canvas>()->sortingOrder = 5;
    Panel("Low", *canvasObject, {0, 0, 300, 300}).gameObject().AddComponent<Recorder>(&log);
    Panel("High", *top, {0, 0, 300, 300}).gameObject().AddComponent<Recorder>(&log);
    script.ClickAt(2, {50, 50});
    engine.RunFrames(4);
    EXPECT_EQ(Presses(), (std::vector<std::string>{"High:down", "High:up", "High:click"}));
}

TEST_F(EventSystemTest, ABlockingPanelStopsClicksOnTheButtonUnderIt) {
    Image& buttonImage = Panel("Button", *canvasObject, {100, 100, 100, 50});
    auto* button = buttonImage.gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Added after the button and covering it. It has no click handler, yet it still takes the
    // pointer.
    Image& blocker = Panel("Blocker", *canvasObject, {0, 0, 640, 720});
    script.ClickAt(2, {120, 120});
    engine.RunFrames(4);
    EXPECT_EQ(clicks, 0);
    // The pointer still rests on the blocker, which counts as being over the UI.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());

    // A panel that is no raycast target, or a group that lets pointers through, no longer blocks.
    blocker.raycastTarget = false;
    // Four frames have run, so this click is set for frame 6. The last one follows at frame 10,
    // after eight.
    script.ClickAt(6, {120, 120});
    engine.RunFrames(4);
    EXPECT_EQ(clicks, 1);
    // Made a target again so that the group alone is what lets the next click through.
    blocker.raycastTarget = true;
    blocker.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    script.ClickAt(10, {120, 120});
    engine.RunFrames(4);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AGroupLettingPointersThroughCoversItsSubtreeAndGroupsAboveTheCanvasCount) {
    GameObject* holder = GameObject::Create("Holder");
    // The chain is now Holder, canvas, Outer, Inner, with a group on each, so a group can be
    // tested from above the canvas as well.
    canvasObject->transform().SetParent(&holder->transform(), false);
    auto* holderGroup = holder->AddComponent<CanvasGroup>();
    auto* canvasGroup = canvasObject->AddComponent<CanvasGroup>();
    Image& outer = Panel("Outer", *canvasObject, {0, 0, 400, 400});
    Image& inner = Panel("Inner", outer.gameObject(), {0, 0, 200, 200});
    auto* outerGroup = outer.gameObject().AddComponent<CanvasGroup>();
    auto* innerGroup = inner.gameObject().AddComponent<CanvasGroup>();

    // The point tested lies inside both panels, so the groups alone decide the hits. In the third
    // row nothing is hit although the inner group ignores its parents: the outer group still
    // covers it. In the last row the same flag on the canvas does shut out the holder's group.
    struct Case {
        const char* name;
        bool holderBlocks, canvasIgnoresParents, outerBlocks, innerBlocks, innerIgnoresParents;
        std::vector<std::string> hits;  // topmost first
    } cases[] = {
        {"every group blocks", true, false, true, true, false, {"Inner", "Outer"}},
        {"the inner group lets through", true, false, true, false, false, {"Outer"}},
        {"the outer group lets through, the inner ignores it", true, false, false, true, true, {}},
        {"a group above the canvas lets through", false, false, true, true, false, {}},
        {"the canvas ignores the group above it", false, true, true, true, false, {"Inner", "Outer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets all five flags for each row, so no row depends on the one before it.
        holderGroup->blocksRaycasts = c.holderBlocks;
        canvasGroup->ignoreParentGroups = c.canvasIgnoresParents;
        outerGroup->blocksRaycasts = c.outerBlocks;
        innerGroup->blocksRaycasts = c.innerBlocks;
        innerGroup->ignoreParentGroups = c.innerIgnoresParents;
        // The flags change without a frame being run, so the canvases are brought up to date by
        // hand.
        Canvas::ForceUpdateCanvases();
        std::vector<std::string> hits;
        for (GameObject* go : EventSystem::RaycastAllUI({50, 50})) hits.push_back(go->name());
        EXPECT_EQ(hits, c.hits);
    }
}

// The pointer's answer stops at the topmost hit instead of collecting every hit: it must name the same object
// as the front of the full list wherever the pointer is, through masks, groups, inactive parts and a second
// canvas on top.
TEST_F(EventSystemTest, ThePointersHitIsTheTopmostOfAllHitsEverywhere) {
    GameObject* top = GameObject::Create("TopCanvas");
    EnsureRectTransform(*top);
    top->AddComponent<Canvas>()->sortingOrder = 3;
    Image& back = Panel("Back", *canvasObject, {0, 0, 400, 300});
    // Panel rectangles are relative to their parent, so this one spans x 50 to 250 and y 50 to 200
    // on the canvas.
    Image& viewport = Panel("Viewport", back.gameObject(), {50, 50, 200, 150});
    viewport.gameObject().AddComponent<RectMask2D>();
    // Spans x 10 to 310 and y 150 to 250 before masking, of which x 50 to 250 and y 150 to 200
    // remain. The points (20, 160) and (260, 160) lie in its rectangle but outside the mask, so
    // they hit Back.
    Panel("Clipped", viewport.gameObject(), {-40, 100, 300, 100});  // sticks out of the mask at both ends
    Image& noTarget = Panel("NoTarget", back.gameObject(), {200, 0, 150, 150});
    // Takes just this element out of the raycast. Its child can still be hit, as (230, 30) shows.
    noTarget.raycastTarget = false;
    Panel("UnderNoTarget", noTarget.gameObject(), {20, 20, 50, 50});
    Image& through = Panel("Through", *canvasObject, {300, 200, 200, 200});
    // Unlike raycastTarget, the group takes its children along: (350, 250) falls through InThrough
    // to Back, and (450, 350) hits nothing.
    through.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Panel("InThrough", through.gameObject(), {0, 0, 100, 100});
    // Would cover almost every point if inactive objects took part.
    Panel("Hidden", *canvasObject, {0, 0, 600, 600}).gameObject().SetActive(false);
    Panel("Later", *canvasObject, {350, 100, 100, 100});
    Panel("OnTop", *top, {100, 250, 100, 100});
    Canvas::ForceUpdateCanvases();

    struct Case {
        Vector2 at;
        const char* hit;  // null: nothing
    } cases[] = {
        {{10, 10}, "Back"},           {{100, 160}, "Clipped"}, {{20, 160}, "Back"},   {{260, 160}, "Back"},
        {{230, 30}, "UnderNoTarget"}, {{330, 120}, "Back"},    {{350, 250}, "Back"},  {{450, 350}, nullptr},
        {{380, 150}, "Later"},        {{150, 280}, "OnTop"},   {{700, 700}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        GameObject* hit = EventSystem::Raycast(c.at).gameObject;
        EXPECT_EQ(hit ? hit->name() : "nothing", c.hit ? c.hit : "nothing");
    }
    // A grid of 62 by 62 points. The panel edges lie on multiples of 10 and the samples on fives,
    // so no result depends on whether an edge counts as inside.
    for (float x = 5; x < 620; x += 10) {
        for (float y = 5; y < 620; y += 10) {
            const std::vector<GameObject*> all = EventSystem::RaycastAllUI({x, y});
            // ASSERT ends the test at the first mismatch, so a broken raycast doesn't report
            // thousands of points.
            ASSERT_EQ(EventSystem::Raycast({x, y}).gameObject, all.empty() ? nullptr : all.front())
                << x << "," << y;
        }
    }
}

TEST_F(EventSystemTest, AClickNeedsTheDownAndTheUpOnTheSameElement) {
    Panel("A", *canvasObject, {0, 0, 100, 100}).gameObject().AddComponent<Recorder>(&log);
    Panel("B", *canvasObject, {200, 0, 100, 100}).gameObject().AddComponent<Recorder>(&log);
    script.PressAt(2, {50, 50});
    // The pointer leaves A while pressed, so the release happens over B.
    script.MoveAt(3, {250, 50});
    script.ReleaseAt(4, {250, 50});
    engine.RunFrames(5);
    auto events = Presses();
    // Looks for single entries instead of comparing the whole log, which leaves open what else,
    // such as drag events, the move writes.
    EXPECT_EQ(std::count(events.begin(), events.end(), "A:click") +
                  std::count(events.begin(), events.end(), "B:click"),
              0);
    // The release goes to the element that took the press, even though the pointer is over B by
    // then.
    EXPECT_NE(std::find(events.begin(), events.end(), "A:up"), events.end());
}

TEST_F(EventSystemTest, ADragBeginsPastTheThresholdAndRunsInOrder) {
    Panel("Handle", *canvasObject, {0, 0, 400, 400}).gameObject().AddComponent<Recorder>(&log);
    // Set here so that the distances below don't rest on the default.
    EventSystem::SetPixelDragThreshold(10);
    // 5 px stays a press; 20 px starts the drag; the release ends it and a drag on the same object keeps the
    // click.
    script.DragAt(2, {{100, 100}, {105, 100}, {120, 100}, {150, 100}});
    engine.RunFrames(8);
    // At 120 the pointer is 20 px from the press, so the drag begins and its first step follows
    // with the 15 px moved since 105. The move to 105 is under the threshold and leaves no entry.
    EXPECT_EQ(Presses(),
              (std::vector<std::string>{"Handle:down", "Handle:begin@100", "Handle:drag15", "Handle:drag30",
                                        "Handle:up", "Handle:click", "Handle:end"}));
}

TEST_F(EventSystemTest, HoverSendsEnterAndExitAndTheWheelScrollsTheElementUnderThePointer) {
    Panel("Tile", *canvasObject, {0, 0, 100, 100}).gameObject().AddComponent<Recorder>(&log);
    script.MoveAt(2, {50, 50});
    script.WheelAt(3, {0, 2});
    script.MoveAt(4, {500, 500});
    engine.RunFrames(5);
    // Compares the full log, since hover events are the subject here. The wheel reaches the
    // element without a press.
    EXPECT_EQ(log, (std::vector<std::string>{"Tile:enter", "Tile:scroll2", "Tile:exit"}));
}

TEST_F(EventSystemTest, UIElementsAreHitBeforeWorldCollidersAndTheWorldGetsTheRest) {
    GameObject* paper = GameObject::Create("Paper");
    // Large enough to lie under both click points, so at (50, 50) the panel and the paper compete
    // for the press.
    paper->AddComponent<BoxCollider2D>()->SetSize({1000, 1000});
    paper->AddComponent<Recorder>(&log);
    // A stand-in camera: screen pixels are world units, looking along +z.
    EventSystem::SetWorldRaycaster([](Vector2 s) { return Ray({s.x, s.y, -10}, {0, 0, 1}); });
    Panel("Panel", *canvasObject, {0, 0, 100, 100}).gameObject().AddComponent<Recorder>(&log);
    script.ClickAt(2, {50, 50});
    script.ClickAt(5, {300, 300});
    engine.RunFrames(7);
    EXPECT_EQ(Presses(), (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click", "Paper:down",
                                                   "Paper:up", "Paper:click"}));
    // The pointer now rests on the paper. A world object gets pointer events but doesn't count as
    // being over the UI.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, AButtonTintsByStateAndIgnoresClicksWhenNotInteractable) {
    Image& image = Panel("Button", *canvasObject, {0, 0, 100, 100});
    auto* button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    script.MoveAt(2, {50, 50});
    script.PressAt(3, {50, 50});
    // Stops before the press of frame 3 is handled, so the state shows the hover alone.
    engine.RunFrames(2);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    engine.RunFrames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // Read on the very frame of the press, so the tint has to change at once and not blend in.
    EXPECT_FLOAT_EQ(image.tint().r, button->colors.pressedColor.r);
    script.ReleaseAt(4, {50, 50});
    engine.RunFrames(1);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    // No frame runs between the call and this check: SetInteractable has to apply the disabled
    // tint itself.
    EXPECT_FLOAT_EQ(image.tint().a, button->colors.disabledColor.a);
    script.ClickAt(6, {50, 50});
    // Runs past the click of frame 6; the count stays at 1.
    engine.RunFrames(3);
    EXPECT_EQ(clicks, 1);
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

}  // namespace
}  // namespace vk::test
