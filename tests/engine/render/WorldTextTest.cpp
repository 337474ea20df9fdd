// World text in the draw list: glyphs laid out once per change, placed through the transform, in visual order
// for right-to-left text, with rich-text colours and the text's alpha.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/render/WorldTextRenderer.h"
#include "support/RenderFixture.h"

namespace vk::test {
namespace {

class WorldText : public RenderTest {
protected:
    WorldTextRenderer* Label(const char* name, const char* words, Vector3 pos = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* t = go->AddComponent<WorldTextRenderer>();
        t->SetText(words);
        t->SetFontSize(0.5f);
        t->SetSize({6, 1});
        return t;
    }
    const TextRun& Run() {
        EXPECT_EQ(recorder.lastList().texts.size(), 1u);
        return recorder.lastList().texts.at(0);
    }
    // The x of the first glyph of each visible character.
    static std::map<int, float> FirstGlyphX(const TextRun& run) {
        std::map<int, float> x;
        for (const TextGlyph& g : run.glyphs) x.emplace(g.character, g.position.x);
        return x;
    }
};

TEST_F(WorldText, PersianLabelRunsRightToLeftWithItsDigitsLeftToRight) {
    // "shomare 123": five letters, a space, three Persian digits.
    auto* t = Label("Persian", "\u0634\u0645\u0627\u0631\u0647 \u06F1\u06F2\u06F3");
    t->SetLanguage("fa");
    Frame();
    const TextRun& run = Run();
    EXPECT_TRUE(run.rightToLeft);
    EXPECT_EQ(run.visibleText, "\u0634\u0645\u0627\u0631\u0647 \u06F1\u06F2\u06F3");
    const DrawRecord* rec = recorder.Find("Persian");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->glyphCount, static_cast<int>(run.glyphs.size()));
    EXPECT_GE(rec->glyphCount, 8);
    // Glyphs come left to right on the screen.
    for (std::size_t i = 1; i < run.glyphs.size(); ++i)
        EXPECT_LE(run.glyphs[i - 1].position.x, run.glyphs[i].position.x);

    auto x = FirstGlyphX(run);
    for (int c : {0, 1, 2, 3, 4, 6, 7, 8}) ASSERT_TRUE(x.count(c)) << "no glyph for character " << c;
    for (int c = 1; c <= 4; ++c)
        EXPECT_LT(x[c], x[c - 1]) << "letter " << c << " is not left of the one before";
    EXPECT_LT(x[6], x[7]);
    EXPECT_LT(x[7], x[8]);
    EXPECT_LT(x[8], x[4]);  // the number, last in reading order, stands leftmost
}

TEST_F(WorldText, LayoutIsKeptAcrossFramesAndRedoneOnceWhenTheTextChanges) {
    auto* t = Label("Caption", "Passport 1234");
    engine.RunFrames(5);
    EXPECT_EQ(t->layoutCount(), 1);
    std::vector<TextGlyph> before = Run().glyphs;
    ASSERT_EQ(before.size(), 13u);
    // Centred in a 6 x 1 box at the origin.
    for (const TextGlyph& g : before) {
        EXPECT_GT(g.position.x, -3);
        EXPECT_LT(g.position.x, 3);
        EXPECT_NEAR(g.size, 50, 1e-3);  // 0.5 units per em at 100 text pixels per unit
    }
    EXPECT_NEAR(before.front().position.x, -before.back().position.x, 0.6f);

    // Moving, fading and setting the same text lay nothing out; the glyphs follow.
    t->transform().SetPosition({2, 1, 0});
    t->SetAlpha(0.5f);
    t->SetText("Passport 1234");
    engine.RunFrames(3);
    EXPECT_EQ(t->layoutCount(), 1);
    const TextRun& moved = Run();
    ASSERT_EQ(moved.glyphs.size(), before.size());
    EXPECT_NEAR(moved.glyphs[4].position.x, before[4].position.x + 2, 1e-4);
    EXPECT_NEAR(moved.glyphs[4].position.y, before[4].position.y + 1, 1e-4);
    EXPECT_FLOAT_EQ(moved.glyphs[4].color.a, 0.5f);

    t->SetText("Visa 56");
    engine.RunFrames(3);
    EXPECT_EQ(t->layoutCount(), 2);
    EXPECT_EQ(recorder.Find("Caption")->visibleText, "Visa 56");
    EXPECT_EQ(recorder.Find("Caption")->glyphCount, 7);  // the space has a glyph too
    t->SetFontStyle(true, false);
    t->SetColor({1, 0, 0, 0.5f});
    engine.RunFrames(1);
    EXPECT_EQ(t->layoutCount(), 3);
}

TEST_F(WorldText, GlyphsScaleAndTurnWithTheTransformAndPixelsPerUnit) {
    auto* t = Label("Turned", "AB");
    t->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
    t->transform().SetLocalScale({2, 2, 1});
    t->SetPixelsPerUnit(50);
    Frame();
    const TextRun& run = Run();
    EXPECT_TRUE(ApproxEqual(run.right, {2.f / 50, 0, 0}));
    EXPECT_TRUE(ApproxEqual(run.up, {0, 2.f / 50, 0}));
    EXPECT_NEAR(run.fontSize, 0.5f, 1e-4);
    EXPECT_NEAR(run.glyphs[0].size, 25, 1e-3);
    // Left-aligned: the first pen point is on the box's left edge, 6 units wide scaled by 2.
    EXPECT_NEAR(run.glyphs[0].position.x, -6, 1e-3);
    EXPECT_LT(run.glyphs[0].position.y, 1);
}

TEST_F(WorldText, RichTextColoursItsGlyphsAndAutoSizeFitsTheBox) {
    auto* t = Label("Rich", "<color=#FF0000>Pass</color>port");
    t->SetColor({0, 0, 1, 0.5f});
    Frame();
    const TextRun& run = Run();
    EXPECT_EQ(run.visibleText, "Passport");
    for (const TextGlyph& g : run.glyphs) {
        Color want = g.character < 4 ? Color{1, 0, 0, 0.5f} : Color{0, 0, 1, 0.5f};
        EXPECT_EQ(g.color, want) << "character " << g.character;
    }

    t->SetText("A long sentence that cannot fit one line at this size");
    t->SetAutoSize(true, 0.05f, 2);
    Frame();
    EXPECT_LT(t->fittedFontSize(), 0.5f);
    EXPECT_GE(t->fittedFontSize(), 0.05f);
    EXPECT_NEAR(Run().fontSize, t->fittedFontSize(), 1e-5);
    EXPECT_TRUE(t->layout().Fits);
}

}  // namespace
}  // namespace vk::test
