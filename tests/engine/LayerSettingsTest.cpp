// The layer names come from the game's settings file when an engine starts; a broken file leaves only the
// built-in layers, with an error naming the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/LayerSettings.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SortingLayers.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

class LayerSettingsTest : public EngineTest {
protected:
    // Overwrites the same file on each call, so a test can write several versions one after
    // another. The returned path is also what the error messages are searched for.
    std::filesystem::path Write(const std::string& text) {
        std::filesystem::create_directories(dataDir);
        auto file = dataDir / "LayerSettings.json";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(LayerSettingsTest, AStartedEngineNamesTheGameLayersOfTheShippedFile) {
    EXPECT_EQ(LayerMask::NameToLayer("Entrant"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Stamp"), 9);
    // A layer's number is its bit in the mask: 8 and 9 give 256 | 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Entrant", "Stamp"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
    // Only the order is checked for sorting layers, not the numbers, so layers may be added
    // between these without breaking the test.
    EXPECT_LT(SortingLayers::IndexOf("Desk"), SortingLayers::IndexOf("Papers"));
    EXPECT_LT(SortingLayers::IndexOf("Background"), SortingLayers::DefaultIndex());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(LayerSettingsTest, TheNamesOfAFileReplaceThoseOfTheRun) {
    // The position in the list is the layer number: "Default" and eleven empty names fill 0 to 11,
    // so "Probe" is 12. A list shorter than 32 is accepted, and the rest stay unnamed.
    auto file = Write(R"({"Layers": ["Default", "", "", "", "", "", "", "", "", "", "", "", "Probe"],
                          "SortingLayers": ["Far", "Default", "Near"]})");
    LayerSettings::Read(file).Apply();
    EXPECT_EQ(LayerMask::NameToLayer("Probe"), 12);
    // Applying replaces the names already in force and does not merge with them, so a layer of the
    // shipped file is gone.
    EXPECT_EQ(LayerMask::NameToLayer("Entrant"), -1);
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(SortingLayers::IndexOf("Near"), 2);
    // The default sorting layer is found by name, wherever it stands: here "Far" comes before it.
    EXPECT_EQ(SortingLayers::DefaultIndex(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(LayerSettingsTest, ABrokenFileIsReportedWithItsNameAndLeavesTheBuiltInLayers) {
    std::string thirtyThree = "[";
    // The names L0 to L32 all differ, so the count of 33 is what is wrong with the list and not a
    // repeated name.
    for (int i = 0; i < 33; ++i) thirtyThree += (i ? ",\"L" : "\"L") + std::to_string(i) + "\"";
    thirtyThree += "]";
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"Layers\": [", "not valid JSON"},
        {"[\"Default\"]", "does not hold a table"},
        {"{\"SortingLayers\": [\"Default\"]}", "\"Layers\" is missing"},
        {"{\"Layers\": \"Default\", \"SortingLayers\": [\"Default\"]}", "\"Layers\" is not a list"},
        {"{\"Layers\": [\"Default\", 4], \"SortingLayers\": [\"Default\"]}", "holds number"},
        {"{\"Layers\": [\"A\", \"A\"], \"SortingLayers\": [\"Default\"]}", "\"A\" is named twice"},
        {"{\"Layers\": [], \"SortingLayers\": []}", "\"SortingLayers\" is empty"},
        {"{\"Layers\": [], \"SortingLayers\": [\"Desk\", \"Desk\"]}", "\"Desk\" is named twice"},
    };
    // One bad list discards the whole file: both lists are compared with the built-in ones even
    // where the other list was good.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, or a reason logged by an earlier case could satisfy this one.
        log.Clear();
        auto file = Write(c.text);
        LayerSettings s = LayerSettings::Read(file);
        EXPECT_EQ(s.Layers, LayerSettings::BuiltIn().Layers);
        EXPECT_EQ(s.SortingLayers, LayerSettings::BuiltIn().SortingLayers);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << "the error names the file";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
    }
    log.Clear();
    // Kept out of the table because its text is put together at run time.
    LayerSettings tooMany =
        LayerSettings::Read(Write("{\"Layers\": " + thirtyThree + ", \"SortingLayers\": [\"D\"]}"));
    EXPECT_EQ(tooMany.Layers, LayerSettings::BuiltIn().Layers);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "names 33 layers; there are 32"));
    log.Clear();
    // A file that does not exist takes the same path as a broken one. Applying the result makes
    // the built-in layers current, which the lookups below confirm: "UI" is known and "Stamp" no
    // longer is.
    LayerSettings::Read(dataDir / "none.json").Apply();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Stamp"), -1);
    EXPECT_EQ(SortingLayers::Settings().names, std::vector<std::string>{"Default"});
}

}  // namespace
}  // namespace vk::test
