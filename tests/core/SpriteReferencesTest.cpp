// Every sprite the game's content names exists: each "sprites/<sheet>#<name>" string in a data asset, prefab
// or scene under resources/ names a sheet that loads with its picture and holds that sprite, so no
// placeholder box is drawn where art belongs. Every sheet's own sprites lie inside its picture.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/SpriteAtlas.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

namespace fs = std::filesystem;

// Gathers the strings that look like sprite references from a tree of JSON documents and resolves
// each one against its sheet, loading a sheet once however often it is named. One test runs this
// scan over the game's resources and another opens each sheet there directly. The last builds a
// tiny tree in a temporary folder, to show that the scan does report what is missing.
constexpr std::string_view kPrefix = "sprites/";

// Appends to `out` and recurses through arrays and objects. Iterating a JSON object yields its
// values, so a key that looks like a reference is not collected.
void CollectReferences(const nlohmann::json& j, const std::string& file,
                       std::vector<std::pair<std::string, std::string>>& out) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.compare(0, kPrefix.size(), kPrefix) == 0) out.emplace_back(file, s);
    } else if (j.is_array() || j.is_object()) {
        for (const auto& item : j) CollectReferences(item, file, out);
    }
}

// The references of every JSON document under `root` outside its sprites folder, as "file: reference" lines
// for those that no sheet resolves.
std::vector<std::string> MissingSpriteReferences(const fs::path& root) {
    std::vector<std::pair<std::string, std::string>> refs;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        auto rel = fs::relative(entry.path(), root).generic_string();
        // Sheet documents are not scanned as content. The generic path form uses forward slashes,
        // so the prefix comparison works on each platform.
        if (rel.compare(0, kPrefix.size(), kPrefix) == 0) continue;
        std::ifstream in(entry.path());
        // With exceptions switched off, a syntax error comes back as a discarded value, which the
        // next check skips.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) continue;  // unreadable documents are the resource test's finding
        CollectReferences(doc, rel, refs);
    }
    std::map<std::string, std::unique_ptr<SpriteAtlas>> sheets;
    std::vector<std::string> missing;
    for (const auto& [file, ref] : refs) {
        // "sprites/good#a" splits into the sheet "sprites/good" and the name "a". Without a '#',
        // `hash` is npos and substr returns the whole string as the sheet.
        auto hash = ref.find('#');
        std::string sheet = ref.substr(0, hash);
        auto it = sheets.find(sheet);
        if (it == sheets.end()) {
            fs::path json = root / (sheet + ".json");
            std::unique_ptr<SpriteAtlas> atlas;
            if (fs::exists(json)) atlas = SpriteAtlas::Load(json.string(), sheet);
            // A sheet without a file is stored as a null atlas, so later references to it fail
            // from the map without another look at the disk.
            it = sheets.emplace(sheet, std::move(atlas)).first;
        }
        const SpriteAtlas* atlas = it->second.get();
        // A reference without a name is met by a sheet holding at least one sprite. If the picture
        // did not load, each reference to that sheet counts as missing, even when the name is
        // listed.
        bool found = atlas && atlas->imageLoaded() &&
                     (hash == std::string::npos ? !atlas->sprites().empty()
                                                : atlas->Find(ref.substr(hash + 1)) != nullptr);
        if (!found) missing.push_back(file + ": " + ref);
    }
    return missing;
}

class SpriteReferences : public EngineTest {
protected:
    SpriteReferences() { fs::create_directories(dir / "sprites"); }
    ~SpriteReferences() override { fs::remove_all(dir); }
    void Write(const std::string& name, const std::string& text) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    // The process id keeps test processes running side by side out of each other's folder, which
    // the destructor removes.
    fs::path dir = fs::path(::testing::TempDir()) / ("vk_sprite_refs_" + std::to_string(::getpid()));
};

TEST_F(SpriteReferences, EverySpriteTheResourcesNameIsInItsSheet) {
    auto missing = MissingSpriteReferences(VK_SOURCE_DIR "/resources");
    for (const auto& line : missing) ADD_FAILURE() << "no such sprite: " << line;
}

TEST_F(SpriteReferences, EverySheetLoadsWithItsPictureAndNoSpriteOutsideIt) {
    int sheets = 0;
    for (const auto& entry : fs::directory_iterator(VK_SOURCE_DIR "/resources/sprites")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++sheets;
        auto atlas = SpriteAtlas::Load(entry.path().string(), "sprites/" + entry.path().stem().string());
        ASSERT_NE(atlas, nullptr);
        EXPECT_TRUE(atlas->imageLoaded());
        EXPECT_FALSE(atlas->sprites().empty());
        for (const auto& s : atlas->sprites()) EXPECT_FALSE(s->placeholder) << s->name();
    }
    // Without this, an empty folder would pass, since the loop would check nothing.
    EXPECT_GT(sheets, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SpriteReferences, AMissingSheetOrSpriteIsReportedWithItsFile) {
    Write("sprites/good.json", R"({"image": "good.png", "sprites": [{"name": "a", "rect": [0, 0, 1, 1]}]})");
    PixelImage img;
    img.Resize(1, 1);
    std::string err;
    // The picture has to exist on disk, or the references to "sprites/good" that should resolve
    // would be reported as well.
    ASSERT_TRUE(WritePng((dir / "sprites/good.png").string(), img, err)) << err;
    Write("data/a.json",
          R"({"$asset": "X", "Flag": "sprites/good#a", "List": [{"S": {"$ref": "sprites/good#b"}}],
                            "Other": "sprites/none#a", "Whole": "sprites/good", "Text": "not a sprite"})");
    auto missing = MissingSpriteReferences(dir);
    // Four strings carry the prefix; "#a" and the bare sheet name resolve, the other two do not.
    // nlohmann::json keeps object keys sorted, so "List" is visited before "Other", which fixes
    // the order here.
    EXPECT_EQ(missing,
              (std::vector<std::string>{"data/a.json: sprites/good#b", "data/a.json: sprites/none#a"}));
}

}  // namespace
}  // namespace vk::test
