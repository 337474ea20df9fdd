/*
 * Drives the widgets through their setters and through scripted pointer and keyboard input, then
 * checks their state, the events they raised and, for the filled image, the quads they draw.
 * Scripted actions are queued for given frame numbers, and nothing happens until the engine has
 * run that far; the numbers continue across several runs within one test. Listeners append to
 * local vectors or counters, so a test can also catch a call that is missing, repeated or out of
 * order.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITestScene.h"

namespace vk::test {
namespace {

class WidgetTest : public UITest {};

// The bar covers x 100 to 300 and y 100 to 140. A quarter is 50 units, taken from the left for
// origin 0 (100 to 150) and from the right for origin 1 (250 to 300); half of the height is 20,
// taken from the bottom.
TEST_F(WidgetTest, AFilledImageCutsItsQuadAndTextureRangeAlongTheFill) {
    Image& bar = Panel("Bar", *canvasObject, {100, 100, 200, 40});
    bar.type = ImageType::Filled;
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float x0, x1, y0, y1;
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, 100, 150, 100, 140},
        {FillMethod::Horizontal, 1, 0.25f, 250, 300, 100, 140},
        {FillMethod::Vertical, 0, 0.5f, 100, 300, 100, 120},
        {FillMethod::Horizontal, 0, 7.0f, 100, 300, 100, 140},  // clamped to 1
    };
    for (const Case& c : cases) {
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.SetFillAmount(c.amount);
        CanvasDrawList list;
        Canvas::BuildDrawList(list);
        ASSERT_EQ(list.items.size(), 1u);
        const UIDrawItem& item = list.items[0];
        EXPECT_NEAR(item.corners[0].x, c.x0, 1e-3f);
        EXPECT_NEAR(item.corners[2].x, c.x1, 1e-3f);
        EXPECT_NEAR(item.corners[0].y, c.y0, 1e-3f);
        EXPECT_NEAR(item.corners[2].y, c.y1, 1e-3f);
        // The texture range must shrink by the same fraction as the quad, on the axis of the fill;
        // otherwise the picture would be squeezed instead of cut.
        float shown =
            c.method == FillMethod::Vertical ? item.uvMax.y - item.uvMin.y : item.uvMax.x - item.uvMin.x;
        EXPECT_NEAR(shown, std::min(c.amount, 1.0f), 1e-4f);
    }
    // A negative amount counts as empty, and an empty fill adds no item at all rather than a quad
    // of zero width.
    bar.SetFillAmount(-1);
    CanvasDrawList empty;
    Canvas::BuildDrawList(empty);
    EXPECT_TRUE(empty.items.empty());
}

TEST_F(WidgetTest, ASliderClampsRoundsAndFollowsThePointer) {
    Image& track = Panel("Slider", *canvasObject, {100, 100, 200, 20});
    auto* slider = track.gameObject().AddComponent<Slider>();
    std::vector<float> heard;
    // The listener is added before the limits are set, so the expected list also shows that
    // setting the maximum and whole numbers raises no call while the value stays at 0.
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->value(), 4);
    slider->SetValue(42);
    EXPECT_EQ(slider->value(), 10);
    slider->SetValue(10);  // no change, no call
    // The track runs from x 100 to 300 over values 0 to 10: x 150 gives 2.5, rounded to 3; x 250
    // gives 7.5, rounded to 8; x 400 lies past the end and stops at 10. Halves therefore round up,
    // and the drag continues outside the track.
    script.DragAt(2, {{150, 110}, {250, 110}, {400, 110}});
    engine.RunFrames(6);
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 3, 8, 10}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST_F(WidgetTest, AToggleGroupKeepsExactlyOneOn) {
    auto* group = canvasObject->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        toggles[i] = Panel("T" + std::to_string(i), *canvasObject, {i * 100.0f, 0, 90, 90})
                         .gameObject()
                         .AddComponent<Toggle>();
        // The state is set before joining, so the group receives one toggle that is on and two
        // that are off, and no listener is called for it.
        toggles[i]->SetIsOnWithoutNotify(i == 0);
        toggles[i]->SetGroup(group);
    }
    int changes = 0;
    // Counts only the times the first toggle goes off, which must happen once, as a result of the
    // second being clicked.
    toggles[0]->onValueChanged.AddListener([&](bool on) { changes += on ? 0 : 1; });
    // The toggles start 100 apart and are 90 wide, so x 150 falls in the one covering 100 to 190.
    script.ClickAt(2, {150, 50});  // the second one
    engine.RunFrames(3);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, 1);
    script.ClickAt(5, {150, 50});  // clicking the one that is on keeps it on
    engine.RunFrames(3);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
    // Only with this set may the last active toggle go off and leave the group with none on.
    group->allowSwitchOff = true;
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

// A view 300 high over content 1000 high, which leaves 700 units to scroll. The content hangs from
// the view's top left, so an anchored y of 0 shows its top and 700 its bottom; horizontal
// scrolling is off.
class ScrollTest : public UITest {
protected:
    ScrollTest() {
        RectTransform& view = Child("View", *canvasObject, {0, 0, 200, 300});
        scroll = view.gameObject().AddComponent<ScrollRect>();
        view.gameObject().AddComponent<Image>();
        RectTransform& c = Child("Content", view.gameObject(), {0, 0, 200, 1000});
        c.SetAnchorMin({0, 1});
        c.SetAnchorMax({0, 1});
        c.SetPivot({0, 1});
        c.SetAnchoredPosition({0, 0});
        content = &c;
        scroll->content = &c;
        scroll->horizontal = false;
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, ClampedContentStopsAtTheEndsAndReportsItsNormalizedPosition) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Without inertia the content stays where the drag leaves it, so the exact positions below do
    // not depend on how fast the pointer moved.
    scroll->inertia = false;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // showing the top
    // The pointer travels 1900 units up and the content follows only as far as the 700 it can
    // scroll.
    script.DragAt(2, {{100, 100}, {100, 200}, {100, 400}, {100, 2000}});
    engine.RunFrames(8);
    EXPECT_NEAR(content->anchoredPosition().y, 700, 1e-3f);  // 1000 - 300 shown from the bottom
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    // The normalized position runs from 1 at the top to 0 at the bottom, so one half is y 350; the
    // wheel then takes 50 off it.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 350, 1e-3f);
    // The drag ended at y 2000, far outside the view, so the pointer is brought back over it
    // before the wheel turns.
    script.MoveAt(10, {100, 100});
    script.WheelAt(10, {0, 50});  // wheel up shows what is above
    engine.RunFrames(2);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
}

TEST_F(ScrollTest, InertiaCarriesTheContentOnAndElasticitySpringsItBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // Even steps of 30 upwards give the content a steady speed at release, and the 120 units in
    // total stay well inside the range, so what follows is coasting and not a spring from an end.
    script.DragAt(2, {{100, 50}, {100, 80}, {100, 110}, {100, 140}, {100, 170}});
    engine.RunFrames(7);
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    engine.RunFrames(30);
    float coasted = content->anchoredPosition().y;
    EXPECT_GT(coasted, released);
    engine.RunGameSeconds(10);
    // The velocity must reach exactly 0, not just become small; otherwise the content would creep
    // on and the equality after ten more frames would fail.
    EXPECT_EQ(scroll->velocity().y, 0);
    float rested = content->anchoredPosition().y;
    engine.RunFrames(10);
    EXPECT_EQ(content->anchoredPosition().y, rested);
    // The lower end is at 700, and the half unit allows for a spring that settles close to it.
    EXPECT_LE(rested, 700.5f);

    // Pulled past the top, it returns to the top.
    content->SetAnchoredPosition({0, -150});
    // The content is at rest when it is displaced, so elasticity alone has to bring it back.
    engine.RunGameSeconds(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(WidgetTest, AnInputFieldEditsAtTheCaretAndEndsOnEnter) {
    Image& box = Panel("Input", *canvasObject, {0, 0, 400, 50});
    auto* field = box.gameObject().AddComponent<InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    // The click gives the field focus before the first text arrives. The text then goes "helo",
    // "hello" with the l put in before the o, "hell" after Backspace at the end, "hell!", and
    // "ell!" after Delete at the start.
    script.ClickAt(2, {10, 10});
    script.TypeAt(4, "helo");
    script.TapKeyAt(5, KeyCode::LeftArrow);
    script.TypeAt(7, "l");
    script.TapKeyAt(8, KeyCode::End);
    script.TapKeyAt(10, KeyCode::Backspace);
    script.TypeAt(12, "!");
    script.TapKeyAt(13, KeyCode::Home);
    script.TapKeyAt(15, KeyCode::Delete);
    script.TapKeyAt(17, KeyCode::Return);
    engine.RunFrames(19);
    EXPECT_EQ(field->text(), "ell!");
    // Enter raises the event once with the final text, and also drops the focus and the selection.
    EXPECT_EQ(ended, (std::vector<std::string>{"ell!"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(WidgetTest, AnInputFieldKeepsPersianTextLogicalAndHonoursLimitAndIntegers) {
    Image& box = Panel("Input", *canvasObject, {0, 0, 400, 50});
    auto* field = box.gameObject().AddComponent<InputField>();
    field->ActivateInputField();
    // These letters take two bytes each in UTF-8, so a caret position of 4 shows that the caret
    // counts code points, not bytes. The text stays in typing order, whatever order it is
    // displayed in.
    for (const char* letter : {"س", "ل", "ا", "م"}) field->Append(letter);
    EXPECT_EQ(field->text(), "سلام");
    EXPECT_EQ(field->caretPosition(), 4);
    field->SetCaretPosition(1);
    field->Append("X");
    EXPECT_EQ(utf8::Decode(field->text()), utf8::Decode("سXلام"));

    field->characterLimit = 3;
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
    // Zero lifts the limit; with 3 still in force, the four characters of "-123" would not fit.
    field->characterLimit = 0;
    field->contentType = InputField::ContentType::IntegerNumber;
    field->SetText("");
    // Letters are dropped and a minus is accepted only at the very start, which is why the field
    // is emptied first: the second minus is lost and the digits remain.
    field->Append("-1a2-3");
    EXPECT_EQ(field->text(), "-123");
}

TEST_F(WidgetTest, TheColourPickerFollowsTheSquareAndTheHueSlider) {
    Image& square = Panel("Square", *canvasObject, {0, 0, 100, 100});
    auto* picker = square.gameObject().AddComponent<ColorPicker>();
    auto* hue = Panel("Hue", *canvasObject, {200, 0, 100, 20}).gameObject().AddComponent<Slider>();
    picker->hueSlider = hue;
    std::vector<Color> heard;
    picker->onColorChanged.AddListener([&](Color c) { heard.push_back(c); });
    engine.RunFrames(1);
    // The click lands exactly on the upper-right corner, so the edge has to count as part of the
    // square.
    script.ClickAt(2, {100, 100});  // full saturation and value at hue 0: red
    engine.RunFrames(3);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(picker->color().r, 1, 1e-4f);
    EXPECT_NEAR(picker->color().g, 0, 1e-4f);
    // Moving the slider from code must recolour the picker at once, with no frame in between;
    // saturation and value stay full, so a third of the hue circle gives pure green.
    hue->SetValue(1.0f / 3);
    EXPECT_NEAR(picker->color().g, 1, 1e-4f);
    EXPECT_NEAR(picker->color().r, 0, 1e-4f);
    // The other direction: a colour set from outside is turned back into a hue, and blue lies at
    // two thirds.
    picker->SetColor({0, 0, 1, 1});
    EXPECT_NEAR(picker->hue(), 2.0f / 3, 1e-4f);
}

}  // namespace
}  // namespace vk::test
