/*
 * Provides a fixture whose static font library and layout are created before the first test of a
 * suite and released after its last. Tests either call Lay for a simple request or fill in a
 * request and use the layout directly, then read glyphs back through the helpers. Fixtures derived
 * from it form suites of their own and go through the same set-up again.
 */
#pragma once
// One font library and layout shared by the text tests: loading fontconfig and the faces is the slow part.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace vk::test {

class TextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts = std::make_unique<FontLibrary>();
        layout = std::make_unique<TextLayout>(*fonts);
    }
    static void TearDownTestSuite() {
        // The layout was built on a reference to the font library, so it must go first.
        layout.reset();
        fonts.reset();
    }

    static TextLayoutResult Lay(const std::string& text, float size = 32,
                                TextDirection direction = TextDirection::Auto, std::string family = {}) {
        TextLayoutRequest r;
        r.Text = text;
        r.FontSize = size;
        r.Direction = direction;
        r.FontFamily = std::move(family);
        return layout->Layout(r);
    }

    // The glyphs that start at each visible character, in line order.
    static std::vector<uint32_t> GlyphsOf(const TextLayoutResult& result, int character) {
        std::vector<uint32_t> ids;
        for (const TextLine& line : result.Lines) {
            for (const GlyphRun& run : line.Runs) {
                for (const PositionedGlyph& g : run.Glyphs) {
                    if (g.Character == character) ids.push_back(g.GlyphId);
                }
            }
        }
        return ids;
    }

    static int GlyphCount(const TextLayoutResult& result) {
        int count = 0;
        for (const TextLine& line : result.Lines) {
            for (const GlyphRun& run : line.Runs) count += static_cast<int>(run.Glyphs.size());
        }
        return count;
    }

    static inline std::unique_ptr<FontLibrary> fonts;
    static inline std::unique_ptr<TextLayout> layout;
};

}  // namespace vk::test
