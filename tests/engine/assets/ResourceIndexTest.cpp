// Ids of the resource index: a sprite sheet and its picture are one resource named by the sheet; any other
// pair of files under one id is a collision the index reports.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ResourceIndex.h"
#include "engine/base/Log.h"

namespace vk::test {
namespace {
namespace fs = std::filesystem;

class ResourceIndexTest : public ::testing::Test {
protected:
    ResourceIndexTest() {
        root = fs::temp_directory_path() / ("varkona-index-" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    ~ResourceIndexTest() override { fs::remove_all(root); }
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    // The same folder through a scan and through an index file the build would write.
    std::vector<ResourceIndex> Both() {
        std::vector<ResourceIndex> out{ResourceIndex::Scan(root)};
        std::ofstream index(root.string() + ".index");
        index << "root\t" << root.string() << "\n";
        for (const auto& e : out.front().Entries())
            index << e.file << "\t" << e.kind << "\t" << e.assetType << "\n";
        index.close();
        auto read = ResourceIndex::Read(root.string() + ".index", root);
        fs::remove(root.string() + ".index");
        if (read) out.push_back(std::move(*read));
        return out;
    }
    fs::path root;
    LogCapture log;
};

TEST_F(ResourceIndexTest, ASheetAndItsPictureAreOneResourceNamedByTheSheet) {
    Write("sprites/booth.json", R"({"texture": "booth.png", "sprites": []})");
    Write("sprites/booth.png", "not really a picture");
    auto indexes = Both();
    ASSERT_EQ(indexes.size(), 2u);
    for (const auto& index : indexes) {
        ASSERT_NE(index.Find("sprites/booth"), nullptr);
        EXPECT_EQ(index.Find("sprites/booth")->file, "sprites/booth.json");
        ASSERT_NE(index.Find("sprites/booth.png"), nullptr);  // the picture is still found by its file name
        EXPECT_EQ(index.Find("sprites/booth.png")->file, "sprites/booth.png");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ResourceIndexTest, OtherFilesUnderOneIdAreReportedAndTheFirstKeepsIt) {
    struct Case {
        std::string a, b;
    };
    // A data asset is no sheet; two sounds of one name; a picture without a sheet beside another file.
    const std::vector<Case> cases = {{"data/Clock.json", "data/Clock.png"},
                                     {"sounds/click.ogg", "sounds/click.wav"},
                                     {"pictures/desk.jpg", "pictures/desk.png"}};
    Write("data/Clock.json", R"({"$asset": "Clock"})");
    Write("data/Clock.png", "");
    Write("sounds/click.ogg", "");
    Write("sounds/click.wav", "");
    Write("pictures/desk.jpg", "");
    Write("pictures/desk.png", "");
    auto indexes = Both();
    ASSERT_EQ(indexes.size(), 2u);
    for (const auto& c : cases) {
        std::string id = fs::path(c.a).replace_extension().generic_string();
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, "'" + c.a + "' and '" + c.b + "' share the id '" + id + "'"))
            << c.a;
        for (const auto& index : indexes) {
            ASSERT_NE(index.Find(id), nullptr);
            EXPECT_EQ(index.Find(id)->file, c.a);
            EXPECT_EQ(index.Find(c.b)->file, c.b);
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);  // each collision once per index
}

// The index file's ids are cut from its lines by hand; a scan takes them from the path itself. Names with
// several dots, none, or a leading one must come out the same both ways, kinds and types too.
TEST_F(ResourceIndexTest, AnIndexFileGivesTheIdsKindsAndTypesOfAScan) {
    Write("data/a.b.json", R"({"$asset": "Pair"})");
    Write("data/notes", "");
    Write("data/sub/.keep", "");
    Write("data/trailing.", "");
    Write("top.json", R"({"$prefab": "top"})");
    Write("scenes/Menu.json", R"({"$scene": "Menu"})");
    auto indexes = Both();
    ASSERT_EQ(indexes.size(), 2u);
    const auto& scan = indexes[0].Entries();
    const auto& read = indexes[1].Entries();
    ASSERT_EQ(scan.size(), 6u);
    ASSERT_EQ(read.size(), scan.size());
    for (std::size_t i = 0; i < scan.size(); ++i) {
        EXPECT_EQ(read[i].id, scan[i].id) << scan[i].file;
        EXPECT_EQ(read[i].file, scan[i].file);
        EXPECT_EQ(read[i].kind, scan[i].kind) << scan[i].file;
        EXPECT_EQ(read[i].assetType, scan[i].assetType) << scan[i].file;
    }
    const std::pair<const char*, const char*> ids[] = {{"data/a.b", "data/a.b.json"},
                                                       {"data/notes", "data/notes"},
                                                       {"data/sub/.keep", "data/sub/.keep"},
                                                       {"data/trailing", "data/trailing."},
                                                       {"top", "top.json"}};
    for (const auto& [id, file] : ids) {
        ASSERT_NE(indexes[1].Find(id), nullptr) << id;
        EXPECT_EQ(indexes[1].Find(id)->file, file);
    }
    EXPECT_EQ(indexes[1].Find("data/a.b.json")->assetType, "Pair");
}

// The entries are views into the index's own text: they must outlive the index they came from when it is
// moved or copied, and a name the index's line format cannot hold is left out with an error.
TEST_F(ResourceIndexTest, EntriesStayValidAcrossCopiesAndOddNamesAreLeftOut) {
    Write("data/Clock.json", R"({"$asset": "Clock"})");
    Write("data/tab\there.json", "{}");
    std::optional<ResourceIndex> copy;
    {
        ResourceIndex scanned = ResourceIndex::Scan(root);
        copy = scanned;
        ResourceIndex moved = std::move(scanned);
        ASSERT_NE(moved.Find("data/Clock"), nullptr);
    }
    ASSERT_NE(copy->Find("data/Clock"), nullptr);
    EXPECT_EQ(copy->Find("data/Clock")->assetType, "Clock");
    EXPECT_EQ(copy->Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'data/tab\there.json' has a tab or a line break in its name"));
}

TEST_F(ResourceIndexTest, TheShippedResourcesHaveNoCollisions) {
    ResourceIndex index = ResourceIndex::Scan(VK_SOURCE_DIR "/resources");
    EXPECT_NE(index.Find("sprites/test"), nullptr);
    EXPECT_FALSE(log.Contains("share the id"));
}

}  // namespace
}  // namespace vk::test
