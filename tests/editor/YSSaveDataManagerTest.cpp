// The story files of the editor: a story written and read back is the same tree, a broken or hostile file is
// an empty entry at its number (never a crash, never a shift of the later numbers), fields a file lacks keep
// their defaults, and removing a story renumbers the later files without a gap.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "editor/YSSaveDataManager.h"
#include "editor/YSStoryBtn.h"
#include "engine/platform/Files.h"
#include "engine/reflect/JsonConverter.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

class YSSaveDataManagerTest : public EngineTest {
protected:
    // Builds the smallest story with something at each level: one day, one person and one opening
    // page. The note becomes the day's description, which Note() reads back to tell one story from
    // another.
    static StorySaveData Story(const std::string& note) {
        StorySaveData story;
        DaySaveData day;
        day.Description = note;
        day.Color.SetColor({0.2f, 0.4f, 0.6f, 1});
        PersonSaveData person;
        person.IsRandomPerson = true;
        person.HasDoc = true;
        day.Persons.push_back(person);
        story.Days.push_back(day);
        story.FirstStoryPages.push_back({0, "Snow fell on the border.", "sprites/screens#news_picture_0"});
        return story;
    }
    // Puts text on disk without going through SaveStory, for contents that a save would not
    // produce. The folder is created first because an ofstream does not create folders. The stream
    // is a temporary, so it is flushed and closed before the statement ends and a following load
    // sees the whole file.
    static void WriteRaw(int number, const std::string& text) {
        std::filesystem::create_directories(YSSaveDataManager::GetSaveDataDirectory());
        std::ofstream(YSSaveDataManager::StoryPath(number)) << text;
    }
    static std::string Note(const std::shared_ptr<StorySaveData>& story) {
        return story && !story->Days.empty() ? story->Days[0].Description : std::string("<none>");
    }
};

TEST_F(YSSaveDataManagerTest, AStoryReadBackIsTheTreeThatWasWritten) {
    // Has to run before the first save, since saving creates the folder.
    EXPECT_TRUE(YSSaveDataManager::LoadStories().empty()) << "no folder yet: no stories";
    StorySaveData story = Story("first day");
    // Sets members deep in the tree, a list inside a list and a number two records down, so that
    // nesting is covered as well as the top level.
    story.Advanced.Countries.CountriesInfo = {CountryInfo{}};
    story.Advanced.Countries.CountriesInfo[0].CountryName = "Alanan";
    story.Advanced.Countries.CountriesInfo[0].States = {"PERSER", "ELAMIS", "ESPAD"};
    story.Advanced.CostOfLiving.CostOfLivingClass2.Rent = 35;
    ASSERT_TRUE(YSSaveDataManager::SaveStory(story, 0));
    EXPECT_TRUE(Files::Exists(dataDir / "YourStory" / "story_0.txt"));

    auto stories = YSSaveDataManager::LoadStories();
    ASSERT_EQ(stories.size(), 1u);
    ASSERT_NE(stories[0], nullptr);
    // Comparing the serialised text covers the whole written tree at once. The two checks after it
    // read members directly, because a member missing from both texts would compare equal.
    EXPECT_EQ(JsonConverter::Serialize(*stories[0]), JsonConverter::Serialize(story));
    EXPECT_EQ(stories[0]->Days[0].Persons.size(), 1u);
    EXPECT_EQ(stories[0]->Advanced.CostOfLiving.CostOfLivingClass2.Rent, 35);
}

TEST_F(YSSaveDataManagerTest, FileNamesAreDecimalNumbersAndANegativeNumberNamesNoFile) {
    // Two digits show that the number is written in decimal: 10 becomes story_10.txt. It also
    // leaves story_0.txt missing, which the last check needs.
    ASSERT_TRUE(YSSaveDataManager::SaveStory(Story("ten"), 10));
    EXPECT_TRUE(Files::Exists(dataDir / "YourStory" / "story_10.txt"));
    EXPECT_FALSE(YSSaveDataManager::SaveStory(Story("bad"), -1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "names no file"));
    // The story list starts at 0 and stops at the first missing number.
    EXPECT_TRUE(YSSaveDataManager::LoadStories().empty());
}

// Good stories at 0 and 4 enclose three bad files that fail in different ways: 1 is not JSON at
// all, 2 has a wrong type inside a proper root, and 3 has a wrong root. Loading has to go on past
// them to reach 4.
TEST_F(YSSaveDataManagerTest, ABrokenOrHostileFileIsAnEmptyEntryAtItsNumber) {
    YSSaveDataManager::SaveStory(Story("zero"), 0);
    WriteRaw(1, "{ this is not json");
    // A type the story format does not hold, even under a story root.
    WriteRaw(2, R"({"$type": "StorySaveData", "Name": null, "FirstStoryPages": null, "Days": null,
                   "Advanced": {"$type": "DayContainer"}})");
    // A root that is some other record.
    WriteRaw(3, R"({"$type": "DaySaveData", "DayNumber": 0})");
    YSSaveDataManager::SaveStory(Story("four"), 4);

    auto stories = YSSaveDataManager::LoadStories();
    // Asserted so that the indexes below stay in range. A bad file counts as present, unlike a
    // missing number, which ends the list.
    ASSERT_EQ(stories.size(), 5u);
    EXPECT_EQ(Note(stories[0]), "zero");
    EXPECT_EQ(stories[1], nullptr);
    EXPECT_EQ(stories[2], nullptr);
    EXPECT_EQ(stories[3], nullptr);
    EXPECT_EQ(Note(stories[4]), "four") << "the later numbers keep their places";
    // There is at least one error for the three bad files together. The bound is open because a
    // single file may log more than one line.
    EXPECT_GE(log.Count(LogLevel::Error), 3);
}

TEST_F(YSSaveDataManagerTest, FieldsAFileLacksOrHoldsAsNullKeepTheirDefaults) {
    // Three kinds of gap in one file: the name, pages and persons are null, while the advanced
    // settings are left out altogether. Both kinds have to end as default members, here empty
    // lists.
    WriteRaw(0, R"({"$type": "StorySaveData", "Name": null, "FirstStoryPages": null,
                    "Days": {"$type": "List<DaySaveData>", "$values": [
                     {"$type": "DaySaveData", "DayNumber": 0, "Description": "short", "Persons": null}]}})");
    auto stories = YSSaveDataManager::LoadStories();
    ASSERT_EQ(stories.size(), 1u);
    ASSERT_NE(stories[0], nullptr) << "a story file without some members is still a story";
    EXPECT_EQ(Note(stories[0]), "short");
    EXPECT_TRUE(stories[0]->Days[0].Persons.empty());
    EXPECT_TRUE(stories[0]->Advanced.Countries.CountriesInfo.empty());
}

TEST_F(YSSaveDataManagerTest, ANewStoryFileHoldsTheSixStartingCountriesAndNothingElse) {
    StorySaveData story;
    // The countries are the one thing filled in, so everything else in the file shows the defaults
    // of a new story.
    story.Advanced.Countries.CountriesInfo = YSStoryBtn::InitStoryDataAdvancedCountries();
    YSSaveDataManager::SaveStory(story, 0);
    // The file is read as plain text and parsed apart from the story loader, so these checks pin
    // the format on disk and not just what a round trip preserves.
    const std::string text = *Files::ReadAllText(YSSaveDataManager::StoryPath(0));
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json.begin().key(), "$type") << "the record names its type first";
    // Lists are stored as an object with their items under "$values", so the count is taken there
    // and not on the member itself.
    EXPECT_EQ(json["FirstStoryPages"]["$values"].size(), 0u);
    const auto& countries = json["Advanced"]["Countries"];
    EXPECT_EQ(countries["IsInited"], false);
    // Asserted because entries 0 and 5 are read below. The first is the home country and the last
    // one a foreign country.
    ASSERT_EQ(countries["CountriesInfo"]["$values"].size(), 6u);
    const auto& home = countries["CountriesInfo"]["$values"][0];
    EXPECT_EQ(home["IsForeign"], false);
    EXPECT_EQ(home["States"]["$values"].size(), 3u);
    EXPECT_EQ(countries["CountriesInfo"]["$values"][5]["IsForeign"], true);
    EXPECT_EQ(json["Advanced"]["CostOfLiving"]["IsInited"], false);
}

TEST_F(YSSaveDataManagerTest, RemovingAndRenamingAMissingFileIsLoggedAndSkipped) {
    YSSaveDataManager::SaveStory(Story("zero"), 0);
    YSSaveDataManager::RemoveStory(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no json file with this path: "));
    // Both calls log the same message, so without clearing, the second check would pass on the
    // first call's error.
    log.Clear();
    // The source is missing but the target exists. The rename has to give up before it touches the
    // target.
    YSSaveDataManager::RenameStory(5, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no json file with this path: "));
    EXPECT_EQ(Note(YSSaveDataManager::LoadStories().at(0)), "zero") << "nothing was moved over story 0";
}

TEST_F(YSSaveDataManagerTest, FacePresetsStartEmptyAndComeBackAsSaved) {
    // With no preset file the result is an empty object, not null. Null is kept for a file that
    // exists but cannot be parsed, as at the end of this test.
    auto none = YSSaveDataManager::LoadCharactersPreset();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->FaceInfoList.empty());

    CharactersPresetSaveData presets;
    FaceInfoSaveData face;
    face.Name = "Guard";
    face.CharParts.push_back({YSCharPartType::Hair, {{1, "hair_short", {}, {1, 1, 1}, {}, {}}}});
    presets.FaceInfoList.push_back(face);
    // The presets share the story folder, and this save is the first to create it here.
    ASSERT_TRUE(YSSaveDataManager::SaveCharactersPreset(presets));
    auto back = YSSaveDataManager::LoadCharactersPreset();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->FaceInfoList.size(), 1u);
    EXPECT_EQ(back->FaceInfoList[0].CharParts[0].CharElements[0].ChoosedSpriteName, "hair_short");

    // Opening the stream truncates the file, so the good preset just saved is replaced by broken
    // JSON.
    std::ofstream(YSSaveDataManager::GetSaveDataDirectory() / "characters_preset.txt") << "[1, 2";
    // Declared before the load so that the expectation is in place when the error is logged.
    ExpectLogError broken{"characters_preset is not valid JSON"};
    EXPECT_EQ(YSSaveDataManager::LoadCharactersPreset(), nullptr);
}

}  // namespace
}  // namespace vk::test
