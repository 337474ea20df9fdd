// Player-story records through the save codec: a story written and read back is the same tree, a story file
// in the store's format builds a person's entrant through the entrant creator, and a file naming a record
// type the story format does not hold is refused.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/reflect/JsonConverter.h"
#include "papers/Countries.h"
#include "papers/CreatorTestSupport.h"
#include "papers/StorySaveData.h"
#include "support/ExpectLogError.h"

namespace vk::test {

// The directory is a string literal set at build time and joined to the path by the compiler. A
// file that cannot be opened gives an empty string, so the failure shows up only when the caller
// parses or searches the text.
std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(VK_SOURCE_DIR "/tests/fixtures/booth/") + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Builds a story that touches the shapes the codec has to carry: nested records, lists, enums,
// floats, shared records and one left null. The round-trip test checks single values set here, so
// change both together.
StorySaveData MakeStory() {
    StorySaveData story;
    story.Name = "The night shift";
    story.FirstStoryPages.push_back({0, "It was cold.", "page_snow"});
    // The order matters to the round-trip test, which expects "East" at index 3 with "East Port"
    // as its second state.
    for (const char* n : {"Home", "Far", "Near", "East", "West", "North"}) {
        CountryInfo country;
        country.CountryName = n;
        country.States = {std::string(n) + " Hills", std::string(n) + " Port", std::string(n) + " Ford"};
        story.Advanced.Countries.CountriesInfo.push_back(country);
    }
    story.Advanced.Countries.IsInited = true;
    story.Advanced.CostOfLiving.CostOfLivingClass2.Rent = 35;

    DaySaveData day;
    day.DayNumber = 0;
    // Quarters have an exact binary form.
    day.Color.SetColor({0.25f, 0.5f, 0.75f, 1});
    // Two kinds joined in one value, 1 + 64 = 65, which is no single named kind and still has to
    // survive as a number.
    day.Rules.RequiredDocuments = {true, static_cast<DocumentType>(1 + 64)};
    day.Rules.AuthorizedEntrants.AllEntrantsAreAllowed = false;
    ChooseEntrantsSaveData row;
    row.CountryName = "East";
    row.Gender = Gender::Female;
    row.MinAge = 20;
    row.MaxAge = 60;
    day.Rules.AuthorizedEntrants.CustomeAllowedEntrantsList.push_back(row);
    day.Rules.OfficialLetter.OtherPageTexts = {"Page two"};
    day.Advanced.WorkingTimeType = WorkingTimeType::EntrantCount;
    day.Advanced.ClockTime = 2.5f;

    // EntrantInfo stays null for this person, so the codec has to write and read a missing record
    // as well.
    PersonSaveData random;
    random.IsRandomPerson = true;
    random.HasDoc = true;
    day.Persons.push_back(std::move(random));

    PersonSaveData smuggler;
    smuggler.PersonNumber = 1;
    smuggler.HasDoc = true;
    auto info = std::make_shared<EntrantInfoSaveData>();
    info->UniqueTag = "Smuggler";
    info->AppearanceType = InspectorAppearanceType::Manual;
    info->AppearanceGroup = EntrantAppearanceGroup::YoungFemale;
    info->CitizenType = CitizenType::OtherForeign;
    info->ForeignCountry = "East";
    info->HasRandomState = true;
    info->Name = "Ilse Varn";
    info->Height = 181;
    info->HasRandomWeight = true;
    info->RandomDiscrepancyType = RandomDiscrepancyType::Manual;
    info->DiscrepancyType = DiscrepancyType::Height;
    auto face = std::make_shared<FaceInfoSaveData>();
    face->CharParts.push_back(
        {YSCharPartType::Hair, {{1, "hair_03", {0, 1.5f, 0}, {1, 1, 1}, {0, 0, 8}, {}}}});
    info->FaceInfo = face;
    smuggler.EntrantInfo = info;
    smuggler.Conversations.push_back(
        {0, ConversationType::RequestDocuments, {{0, "Papers.", BubbleTextOwner::Inspector}}});
    // The person is moved into the list, so the local variable must not be read after this line.
    day.Persons.push_back(std::move(smuggler));
    story.Days.push_back(std::move(day));
    return story;
}

namespace {

using StorySaveDataTest = BoothTest;

// The trees are compared through their text: writing the story read back must give the same text
// again. A field that the writer left out would be missing from both texts, so single values are
// checked afterwards.
TEST_F(StorySaveDataTest, AStoryWrittenAndReadBackIsTheSameTree) {
    const StorySaveData story = MakeStory();
    const std::string text = JsonConverter::Serialize(story);
    const auto back = JsonConverter::Deserialize<StorySaveData>(text, "story_0.txt");
    EXPECT_EQ(JsonConverter::Serialize(back), text);

    ASSERT_EQ(back.Days.size(), 1u);
    const DaySaveData& day = back.Days[0];
    EXPECT_EQ(static_cast<int>(day.Rules.RequiredDocuments.Documents), 65);
    EXPECT_EQ(day.Rules.AuthorizedEntrants.CustomeAllowedEntrantsList.at(0).Gender, Gender::Female);
    EXPECT_EQ(day.Advanced.WorkingTimeType, WorkingTimeType::EntrantCount);
    ASSERT_EQ(day.Persons.size(), 2u);
    EXPECT_EQ(day.Persons[0].EntrantInfo, nullptr);  // a random person has no details
    ASSERT_NE(day.Persons[1].EntrantInfo, nullptr);
    // Checked with ASSERT because the next line reads through the pointer and would crash on null.
    ASSERT_NE(day.Persons[1].EntrantInfo->FaceInfo, nullptr);
    const auto& element = day.Persons[1].EntrantInfo->FaceInfo->CharParts.at(0).CharElements.at(0);
    EXPECT_EQ(element.ChoosedSpriteName, "hair_03");
    EXPECT_FLOAT_EQ(element.Position.y, 1.5f);
    EXPECT_FLOAT_EQ(day.Color.Color().b, 0.75f);
    EXPECT_EQ(back.Advanced.Countries.CountriesInfo.at(3).States.at(1), "East Port");
    EXPECT_EQ(back.Advanced.CostOfLiving.CostOfLivingClass2.Rent, 35);
    // Every record names its type first, lists carry their element type.
    EXPECT_EQ(text.find("{\n  \"$type\": \"StorySaveData\""), 0u);
    // The type name of a list includes that of its elements.
    EXPECT_NE(text.find("\"$type\": \"List<PersonSaveData>\""), std::string::npos);
}

// The story file of the fixture, read through the codec, gives the booth its person: the creator takes his
// details and the entrant is made from them in the story's own countries.
TEST_F(StorySaveDataTest, APersonOfAStoryFileIsMadeIntoHisEntrant) {
    const auto story = JsonConverter::Deserialize<StorySaveData>(ReadFixture("story_0.txt"), "story_0.txt");
    // The story's countries are loaded before the entrant is made, since his country, "East", is
    // one of them.
    Countries::LoadYSData(story.Advanced.Countries);
    TestPlayerStory(true);
    const PersonSaveData& person = story.Days.at(0).Persons.at(1);
    ASSERT_NE(person.EntrantInfo, nullptr);

    EntrantCreator creator;
    // The creator is first filled with random data and then given the person's details, so the
    // values of the story file are the ones that end up on the entrant.
    creator.ResetToRandomData(*MakeRandomCreator(MainStoryName::Ristova));
    creator.LoadDataYS(*person.EntrantInfo);
    const Date today(2024, 5, 2);
    const auto e = creator.CreateEntrant(AllLooks(), std::vector<DocumentType>{DocumentType::Passport}, false,
                                         false, 0, today, today);
    EXPECT_EQ(e->UniqueTag, "Smuggler");
    EXPECT_EQ(e->Name, "Ilse Varn");
    EXPECT_EQ(e->CountryName, "East");
    EXPECT_EQ(e->Height, 181);
    EXPECT_EQ(e->DiscrepancyType, DiscrepancyType::Height);
    // This compares pointers: the entrant refers to the very face record of the story and not to
    // an equal copy.
    EXPECT_EQ(e->YSFaceInfo, person.EntrantInfo->FaceInfo);
    TestPlayerStory(false);
}

// The fixture is valid, so the test changes one type name in its text. Passport is a real type of
// the program but has no place in a story, and the reader must refuse it with an error that gives
// the path to the member.
TEST_F(StorySaveDataTest, AStoryFileNamingAForeignRecordTypeIsRefused) {
    ::vk::test::ExpectLogError provoked0{
        "story_0.txt: member 'Days[0].Persons[1].EntrantInfo': the type 'Passpo"};
    std::string text = ReadFixture("story_0.txt");
    const std::string from = "\"$type\": \"EntrantInfoSaveData\"";
    const auto at = text.find(from);
    // Without this check a changed fixture would hand npos to replace, which throws out_of_range
    // and hides the real cause.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"$type\": \"Passport\"");
    EXPECT_THROW(JsonConverter::Deserialize<StorySaveData>(text, "story_0.txt"), JsonDecodeError);
}

}  // namespace
}  // namespace vk::test
