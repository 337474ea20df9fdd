// Broken sprite sheets: clear errors naming the file and entry, placeholders where the art should be.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

// Runs the sheet loader against real files: a test writes JSON and PNG files into a scratch
// directory, loads them through SpriteAtlas::Load, then compares the atlas, its sprites and the
// logged errors with what the files said. The later tests also follow the atlas's handle into
// TextureRegistry to see which pixels are held in memory. The directory is made before the test
// body and removed with its contents after it, so no file passes from one test to the next. The
// pixel-keeping switch is static and outlives a test, so whoever turns it off must turn it on
// again.
class SpriteAtlasLoading : public EngineTest {
protected:
    SpriteAtlasLoading() { std::filesystem::create_directories(dir); }
    ~SpriteAtlasLoading() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        std::string p = dir + "/" + name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the path is handed back. An existing file of that name is replaced.
        std::ofstream(p) << text;
        return p;
    }
    // The process id keeps test processes running at the same time out of each other's directory.
    // As a member initialiser it is set before the constructor body uses it.
    std::string dir = ::testing::TempDir() + "/vk_atlas_" + std::to_string(::getpid());
};

TEST_F(SpriteAtlasLoading, MissingImageKeepsRectSizesAsPlaceholders) {
    // The first rect, 20 x 30 px at 10 px per unit, makes 2 x 3 units; the second would make 5 x
    // 5, so the size tells which entry was found.
    auto atlas = SpriteAtlas::Load(
        Write("a.json",
              R"({"image": "none.png", "pixelsPerUnit": 10, "sprites": [{"name": "s", "rect": [0,0,20,30]},
                {"name": "s", "rect": [0,0,50,50]}]})"),
        "sprites/a");
    ASSERT_NE(atlas, nullptr);
    EXPECT_FALSE(atlas->imageLoaded());
    ASSERT_NE(atlas->Find("s"), nullptr);
    EXPECT_TRUE(atlas->Find("s")->placeholder);
    // Of two entries of one name, the first is found.
    EXPECT_TRUE(ApproxEqual(Vector3(atlas->Find("s")->size()), {2, 3, 0}));
    EXPECT_EQ(atlas->Find("s"), atlas->sprites().front().get());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "none.png"));
}

TEST_F(SpriteAtlasLoading, BadEntriesAreSkippedOrDefaultedWithTheirNameInTheError) {
    PixelImage img;
    img.Resize(8, 8);
    std::string err;
    ASSERT_TRUE(WritePng(dir + "/b.png", img, err)) << err;
    // Three degrees of damage: an entry without a rect has no size and is dropped; one reaching 4
    // + 8 = 12 in an 8 px image stays as a placeholder; one with an unreadable pivot keeps its art
    // and takes the centre.
    auto atlas = SpriteAtlas::Load(Write("b.json", R"({"image": "b.png", "sprites": [
        {"name": "norect"},
        {"name": "outside", "rect": [4, 4, 8, 8]},
        {"name": "badpivot", "rect": [0, 0, 4, 4], "pivot": "middle"},
        {"name": "good", "rect": [0, 0, 8, 8], "pivot": [0, 1]}]})"),
                                   "sprites/b");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Find("norect"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"norect\""));
    EXPECT_TRUE(atlas->Find("outside")->placeholder);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"outside\" lies outside the 8x8 image"));
    EXPECT_EQ(atlas->Find("badpivot")->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"badpivot\" pivot"));
    EXPECT_FALSE(atlas->Find("good")->placeholder);
    EXPECT_EQ(atlas->Find("good")->pivot, (Vector2{0, 1}));
}

TEST_F(SpriteAtlasLoading, MalformedOrMissingSheetGivesNoAtlas) {
    EXPECT_EQ(SpriteAtlas::Load(Write("c.json", "{not json"), "sprites/c"), nullptr);
    EXPECT_EQ(SpriteAtlas::Load(dir + "/absent.json", "sprites/absent"), nullptr);
    // One error for each failed load; the count spans the whole log, so a second message about
    // either sheet would fail here.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SpriteAtlasLoading, PngRoundTripKeepsPixelsAndLeavesNoTemporaryFile) {
    PixelImage img;
    img.Resize(3, 2);
    img.rgba[0] = 10;                     // (0,0) red
    // Row 1, column 2 of a 3-wide image is pixel 5, and its alpha is byte 23, the last of 24.
    // Marking the first and last bytes shows up swapped rows, columns or channels.
    img.rgba[(1 * 3 + 2) * 4 + 3] = 200;  // (2,1) alpha
    std::string err;
    ASSERT_TRUE(WritePng(dir + "/r.png", img, err)) << err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/r.png.tmp"));
    PixelImage back;
    ASSERT_TRUE(ReadPng(dir + "/r.png", back, err)) << err;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.rgba, img.rgba);
    // This test writes no c.json, so the read meets an absent file and must return false.
    EXPECT_FALSE(ReadPng(dir + "/c.json", back, err));
}

TEST_F(SpriteAtlasLoading, WithoutPixelsAnAtlasPlacesItsSpritesAsWithThem) {
    PixelImage img;
    img.Resize(8, 4);
    std::string err;
    ASSERT_TRUE(WritePng(dir + "/p.png", img, err)) << err;
    const std::string sheet =
        Write("p.json", R"({"image": "p.png", "sprites": [{"name": "right", "rect": [4, 0, 4, 4]},
                              {"name": "outside", "rect": [6, 0, 4, 4]}]})");
    auto withPixels = SpriteAtlas::Load(sheet, "sprites/p");
    // Turned back on below before the first ASSERT, which could leave the test early and keep the
    // setting for later tests.
    SpriteAtlas::SetKeepsPixels(false);
    auto without = SpriteAtlas::Load(sheet, "sprites/p");
    // Loaded while pixels are not kept, to show that an undecodable image is still noticed then.
    Write("broken.png", "not a png");
    auto broken =
        SpriteAtlas::Load(Write("q.json", R"({"image": "broken.png", "sprites": []})"), "sprites/q");
    SpriteAtlas::SetKeepsPixels(true);
    ASSERT_NE(withPixels, nullptr);
    ASSERT_NE(without, nullptr);
    EXPECT_TRUE(without->imageLoaded());
    // In the 8 px wide image "right" ends at 4 + 4 = 8 and fits, while "outside" ends at 6 + 4 =
    // 10. Telling them apart needs the image's size even when its pixels are dropped.
    for (const char* name : {"right", "outside"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(without->Find(name)->placeholder, withPixels->Find(name)->placeholder);
        EXPECT_EQ(without->Find(name)->uvMin(), withPixels->Find(name)->uvMin());
        EXPECT_EQ(without->Find(name)->uvMax(), withPixels->Find(name)->uvMax());
    }
    EXPECT_FALSE(without->Find("right")->placeholder);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"outside\" lies outside the 8x4 image"));
    const Texture* texture = TextureRegistry::Find(without->texture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->image.width, 8);
    EXPECT_TRUE(texture->image.rgba.empty());
    EXPECT_EQ(TextureRegistry::Find(withPixels->texture())->image.rgba.size(), 8u * 4 * 4);
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->imageLoaded());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.png cannot be read"));
}

// An atlas's pixels, decoded with the sheet, may be let go after an upload and come back the same; a file
// that no longer decodes by then (or changed size) is reported once and gives white pixels.
TEST_F(SpriteAtlasLoading, PixelsLetGoAreDecodedAgainWhenAskedFor) {
    PixelImage img;
    img.Resize(2, 2);
    // The 16 bytes run from 1 to 136, all different and none 255, so they cannot be mistaken for
    // the white fallback.
    for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<std::uint8_t>(i * 9 + 1);
    std::string err;
    struct Case {
        const char* name;
        const char* replacement;  // written over the PNG after the load; null: left as it is
        bool decodes;
    };
    const Case cases[] = {{"kept", nullptr, true}, {"broken", "not a png", false}, {"resized", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case counts its own errors below, so those of the case before must go.
        log.Clear();
        const std::string png = dir + "/" + c.name + ".png";
        ASSERT_TRUE(WritePng(png, img, err)) << err;
        auto atlas =
            SpriteAtlas::Load(Write(std::string(c.name) + ".json",
                                    std::string(R"({"image": ")") + c.name +
                                        R"(.png", "sprites": [{"name": "s", "rect": [0, 0, 2, 2]}]})"),
                              std::string("sprites/") + c.name);
        ASSERT_NE(atlas, nullptr);
        ASSERT_TRUE(atlas->imageLoaded());
        if (c.replacement && *c.replacement) {
            Write(std::string(c.name) + ".png", c.replacement);
        } else if (c.replacement) {
            // A valid PNG of another size: it decodes, but its 3 x 2 pixels do not fit the 2 x 2
            // texture.
            PixelImage other;
            other.Resize(3, 2);
            ASSERT_TRUE(WritePng(png, other, err)) << err;
        }
        // The pixels read at the load are held until let go; after that they are decoded again, or white.
        for (int round = 0; round < 3; ++round) {
            const Texture* t = TextureRegistry::Find(atlas->texture());
            ASSERT_NE(t, nullptr);
            // The size stays that of the load, even when the file on disk is now 3 wide.
            ASSERT_EQ(t->image.width, 2);
            ASSERT_EQ(t->image.height, 2);
            const bool same = round == 0 || c.decodes;
            // White is 2 x 2 pixels of 4 bytes, all 255.
            const std::vector<std::uint8_t> want = same ? img.rgba : std::vector<std::uint8_t>(16, 255);
            EXPECT_EQ(t->image.rgba, want) << "round " << round;
            TextureRegistry::ReleasePixels(atlas->texture());
        }
        EXPECT_EQ(log.Count(LogLevel::Error), c.decodes ? 0 : 1);
        if (!c.decodes) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, png));
        }
    }
}

}  // namespace
}  // namespace vk::test
