// The text label model on the components that draw text: properties written through it reach the world text
// and the interface text, lay the text out again only when they change, keep what the label cannot say, and
// Persian mode writes the visible digits in Persian.

#include "engine/text/TextLabel.h"

#include <gtest/gtest.h>

#include "engine/render/WorldTextRenderer.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/UIText.h"

namespace vk::test {
namespace {

// Covers the conversion twice: as the free function on raw markup, then through LayoutRequest,
// where the mode is applied while the request is built.
TEST(TextLabelDigits, PersianModeWritesVisibleDigitsInPersianAndLeavesTagsAlone) {
    struct Case {
        const char* markup;
        bool richText;
        const char* expected;
    };
    const Case cases[] = {
        {"Day 12", true, "Day \u06F1\u06F2"},
        {"<size=20><color=#FF0000>Room 7</color></size>", true,
         "<size=20><color=#FF0000>Room \u06F7</color></size>"},
        {"<size=20>0", false, "<size=\u06F2\u06F0>\u06F0"},  // no tags: all of it shows
        {"<7>", true, "<\u06F7>"},                           // not a tag we read, so it shows
        {"\u0631\u0648\u0632", true, "\u0631\u0648\u0632"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToPersianDigits(c.markup, c.richText), c.expected) << c.markup;

    // One stored text gives both requests, so switching the mode needs no rewrite of Text. The
    // mode also sets the request's language to fa.
    TextLabelProperties p;
    p.Text = "<b>3</b>";
    EXPECT_EQ(p.LayoutRequest(1).Text, "<b>3</b>");
    p.PersianMode = true;
    EXPECT_EQ(p.LayoutRequest(1).Text, "<b>\u06F3</b>");
    EXPECT_EQ(p.LayoutRequest(1).Language, "fa");
}

class TextLabelTest : public UITest {
protected:
    WorldTextRenderer* World() { return GameObject::Create("World")->AddComponent<WorldTextRenderer>(); }
    UIText* Interface() {
        return Child("Interface", *canvasObject, {0, 0, 300, 40}).gameObject().AddComponent<UIText>();
    }
    // Writing these values and reading them back catches a dropped property only where the value
    // differs from the default, so a property added to the struct needs a line here. FontSize 0.4
    // lies between the limits 0.2 and 0.6.
    static TextLabelProperties Changed() {
        TextLabelProperties p;
        p.Text = "Visa 56";
        p.RichText = false;
        p.FontFamily = "Noto Sans";
        p.FontStyle = FontStyles::Bold | FontStyles::Italic;
        p.FontSize = 0.4f;
        p.AutoSize = true;
        p.FontSizeMin = 0.2f;
        p.FontSizeMax = 0.6f;
        p.Alignment = {HorizontalAlignment::Right, VerticalAlignment::Capline};
        p.IsRightToLeftText = true;
        p.PersianMode = true;
        p.TextColor = {1, 0, 0, 0.5f};
        return p;
    }
};

TEST_F(TextLabelTest, BothTextComponentsAreFoundAsLabelsAndKeepEveryPropertyWrittenThroughIt) {
    WorldTextRenderer* world = World();
    UIText* ui = Interface();
    // The lookup is by the base type TextLabel, so code that holds only the object can reach
    // either kind of text without knowing which one it has.
    EXPECT_EQ(world->gameObject().GetComponent<TextLabel>(), world);
    EXPECT_EQ(ui->gameObject().GetComponent<TextLabel>(), ui);
    EXPECT_EQ(world->labelForm(), TextLabelForm::WorldText);
    EXPECT_EQ(ui->labelForm(), TextLabelForm::InterfaceText);

    // The casts give the braced list one element type; without them the loop could not deduce it
    // from two different pointer types.
    for (TextLabel* label : {static_cast<TextLabel*>(world), static_cast<TextLabel*>(ui)}) {
        label->SetLabelProperties(Changed());
        EXPECT_EQ(label->labelProperties(), Changed());
    }
    // Each in its own settings.
    EXPECT_TRUE(world->bold() && world->italic());
    EXPECT_EQ(world->direction(), TextDirection::RightToLeft);
    EXPECT_EQ(world->language(), "fa");
    EXPECT_FLOAT_EQ(world->textSettings().maxFontSize, 0.6f);
    EXPECT_EQ(ui->horizontalAlignment, HorizontalAlignment::Right);
    EXPECT_EQ(ui->color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(ui->language, "fa");

    // Clearing the flags undoes only what they set.
    TextLabelProperties p = Changed();
    // World text drops back to Auto and an empty language because those were values the flags had
    // put there.
    p.IsRightToLeftText = false;
    p.PersianMode = false;
    world->SetLabelProperties(p);
    EXPECT_EQ(world->direction(), TextDirection::Auto);
    EXPECT_EQ(world->language(), "");
    // Now the direction and language are set by hand. World text gets the same cleared properties
    // again, while the interface text still carries Persian mode from the loop above, so this is
    // its first write with the flags off. Neither write may wipe the hand-set values.
    world->SetDirection(TextDirection::LeftToRight);
    ui->language = "ar";
    world->SetLabelProperties(p);
    ui->SetLabelProperties(p);
    EXPECT_EQ(world->direction(), TextDirection::LeftToRight);
    EXPECT_EQ(ui->language, "ar");
}

TEST_F(TextLabelTest, WorldTextLaysOutAgainOnlyWhenAPropertyChangedAndScalesItsUnits) {
    WorldTextRenderer* world = World();
    world->SetText("Passport 12");
    world->SetFontSize(0.5f);
    world->SetPixelsPerUnit(50);
    // World units times pixels per unit: 0.5 * 50 = 25 is the size the layout is asked for.
    EXPECT_FLOAT_EQ(world->textSettings().Request().FontSize, 25);
    EXPECT_EQ(world->layout().VisibleText, U"Passport 12");
    // Three setters and a request came before, yet the count is 1: the work is done when layout()
    // is called, not in the setters.
    ASSERT_EQ(world->layoutCount(), 1);

    TextLabelProperties p = world->labelProperties();
    world->SetLabelProperties(p);
    p.TextColor.a = 0.3f;  // alpha is a drawing matter
    world->SetLabelProperties(p);
    // Asks for the layout again, because a setter that wrongly marked the text as changed would
    // show in the count only after this call.
    world->layout();
    EXPECT_EQ(world->layoutCount(), 1);
    EXPECT_FLOAT_EQ(world->alpha(), 0.3f);

    world->SetLabelText("Visa 7");
    EXPECT_EQ(world->layout().VisibleText, U"Visa 7");
    EXPECT_EQ(world->layoutCount(), 2);
}

TEST_F(TextLabelTest, InterfaceTextDrawsAtTheSizeAutoSizeFits) {
    canvasObject->AddComponent<CanvasScaler>()->scaleFactor = 2;
    UIText* ui = Interface();
    // Starts from the label's current properties, so what the test does not name keeps its value.
    TextLabelProperties p = ui->labelProperties();
    p.Text = "A sentence far too long to fit this label at its size";
    p.FontSize = 40;
    p.AutoSize = true;
    p.FontSizeMin = 8;
    p.FontSizeMax = 40;
    ui->SetLabelProperties(p);
    CanvasDrawList list;
    Canvas::BuildDrawList(list);
    ASSERT_EQ(list.items.size(), 1u);
    const float fitted = ui->Layout().FontSize;
    // Strictly below 40 proves that the text was shrunk, since 40 is both the starting size and
    // the upper limit.
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
    EXPECT_TRUE(ui->Layout().Fits);
    // The fit is found in canvas units and the scale is applied only for drawing: a fitted size of
    // 15 would be drawn at 30.
    EXPECT_FLOAT_EQ(list.items[0].fontSize, fitted * 2);
}

}  // namespace
}  // namespace vk::test
