// Development tools lay themselves out on a 2560 x 1600 design screen: every anchor code places the scaled
// rectangle against its edge or the middle, on a landscape screen (scaled by height) and a portrait one
// (scaled by width); an unknown code gives an empty rectangle.

#include <gtest/gtest.h>

#include "shell/testtools/ResizeGUI.h"

namespace vk::test {
namespace {

struct Placement {
    const char* codes[2];  // both spellings of the anchor ("free" has one)
    float x, y;            // where the scaled rectangle lands
};

void ExpectPlacements(Vector2 screen, float width, float height, std::initializer_list<Placement> table) {
    for (const Placement& p : table)
        for (const char* code : p.codes) {
            if (!code) continue;
            const Rect r = ResizeGUI(code, 100, 50, 200, 100, screen);
            EXPECT_FLOAT_EQ(r.x, p.x) << code << " on " << screen.x << "x" << screen.y;
            EXPECT_FLOAT_EQ(r.y, p.y) << code;
            EXPECT_FLOAT_EQ(r.width, width) << code;
            EXPECT_FLOAT_EQ(r.height, height) << code;
        }
}

TEST(ResizeGUITest, EveryAnchorPlacesTheScaledRectangleOnALandscapeScreen) {
    // 1280 x 720: scale 720 / 1600 = 0.45, so (100, 50, 200, 100) becomes (45, 22.5, 90, 45).
    ExpectPlacements({1280, 720}, 90, 45,
                     {
                         {{"lt", "tl"}, 45, 22.5f},
                         {{"free", nullptr}, 45, 22.5f},
                         {{"lb", "bl"}, 45, 652.5f},
                         {{"rt", "tr"}, 1145, 22.5f},
                         {{"rb", "br"}, 1145, 652.5f},
                         {{"ct", "tc"}, 572.5f, 22.5f},
                         {{"cb", "bc"}, 572.5f, 652.5f},
                         {{"cc", nullptr}, 572.5f, 326.25f},
                         {{"lc", "cl"}, 45, 326.25f},
                         {{"rc", "cr"}, 1145, 326.25f},
                     });
}

TEST(ResizeGUITest, APortraitScreenScalesByItsWidth) {
    // 720 x 1280: scale 720 / 2560 = 0.28125, so (100, 50, 200, 100) becomes
    // (28.125, 14.0625, 56.25, 28.125).
    ExpectPlacements({720, 1280}, 56.25f, 28.125f,
                     {
                         {{"tl", nullptr}, 28.125f, 14.0625f},
                         {{"br", nullptr}, 635.625f, 1237.8125f},
                         {{"cc", nullptr}, 317.8125f, 618.90625f},
                         {{"cr", nullptr}, 635.625f, 618.90625f},
                     });
}

TEST(ResizeGUITest, AnUnknownAnchorGivesAnEmptyRectangle) {
    for (const char* code : {"", "LT", "center", "tt"})
        EXPECT_EQ(ResizeGUI(code, 100, 50, 200, 100, {1280, 720}), Rect{}) << code;
}

}  // namespace
}  // namespace vk::test
