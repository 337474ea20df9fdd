// Country lists per story, player-story countries, and names by country, sex and language.

#include <set>

#include "papers/Countries.h"
#include "papers/CountriesFlagData.h"
#include "papers/CreatorTestSupport.h"
#include "papers/PaperCountries.h"
#include "papers/PassportTemplateObjList.h"

namespace vk {
namespace {

// These tests check the country tables: the shipped name arrays, the list chosen for a story, the
// countries of a player story, name drawing by sex and language, and flag lookup. Most load a list
// through LoadMainStoryData or LoadYSData and then query Countries, or PaperCountries, which
// answers from the same active list. That list is static state shared by all queries, and a later
// load replaces it. Two tests expect it to be empty, so a selection must not carry over from one
// test to the next. Language is a second shared setting, read when a name is drawn.
class CountriesTest : public test::BoothTest {};
using CountriesNameContent = test::BoothTest;  // the shipped arrays, read by the asset loader

// Checks the shipped asset, not code: adding or removing a single name in an array means changing
// its row here too.
TEST_F(CountriesNameContent, EveryNameArrayHasTheCountTheDesignersAskedFor) {
    // The strings are lookup keys handed to Array, so each must match its field name letter for
    // letter, including the uneven spellings among the Perfa names.
    const std::pair<const char*, std::size_t> counts[] = {
        {"PartaknaMaleFirstName", 53},
        {"PartaknaFemaleFirstName", 72},
        {"PartaknaLastName", 99},
        {"AlananMaleFirstName", 122},
        {"AlananFemaleFirstName", 59},
        {"AlananLastName", 97},
        {"ArtaguanaMaleFirstName", 40},
        {"ArtaguanaFemaleFirstName", 45},
        {"ArtaguanaLastName", 100},
        {"BostMaleFirstName", 61},
        {"BostFemaleFirstName", 24},
        {"BostLastName", 100},
        {"DenberMaleFirstName", 96},
        {"DenberFemaleFirstName", 132},
        {"DenberLastName", 97},
        {"EziretaMaleFirstName", 73},
        {"EziretaFemaleFirstName", 63},
        {"EziretaLastName", 99},
        {"AlananMaleFirstNamePerfa", 39},
        {"AlananFemaleFirstNamePerfa", 37},
        {"AlananLastNamePerfa", 32},
        {"BostMaleFirstNamePerfa", 50},
        {"BostFemaleFirstNamePerfa", 48},
        {"BostLastNamePerfa", 35},
        {"ArtaguanaMaleFirstNamePerfa", 45},
        {"ArtaguanaFemaleFirstNamePerfa", 42},
        {"ArtaguanaLastNamePerfa", 29},
        {"DenberMaleFirstNamePerfa", 10},
        {"DenberFemaleFirstNamePerfa", 10},
        {"DenberLastNamePerfa", 20},
        {"EziretaMaleFirstNamePerfa", 50},
        {"EziretaFemaleFirstNamePerfa", 33},
        {"EziretaLastNamePerfa", 47},
        {"PartaknaMaleFirstNamePerfa", 39},
        {"PartaknaFemaleFirstNamePerfa", 32},
        {"PartaknaLastNamePerfa", 30},
        {"Alanan_GermanMaleFirstNamesPerfa", 25},
        {"Alanan_GermanFemaleFirstNamePerfa", 26},
        {"Alanan_GermanLastNamePerfa", 32},
        {"Bost_RussiaMaleFirstNamePerfa", 25},
        {"Bost_RussiaFemaleFirstNamePerfa", 25},
        {"Bost_RussiaLastNamePerfa", 25},
        {"Artaguana_czechMaleFirstNamePerfa", 25},
        {"Artaguana_czechFemaleFirstNamePerfa", 25},
        {"Artaguana_czechLastNamePerfa", 25},
        {"Denber_PolandMaleFirstNamePerfa", 25},
        {"Denber_PolanFemaleFirstNamePerfa", 25},
        {"Denber_PolanLastNamePerfa", 25},
        {"Ezireta_BelarusMaleFirstNamePerfa", 25},
        {"Ezireta_BelarusFemaleFirstNamePerfa", 25},
        {"Ezireta_BelarusLastNamePerfa", 25},
        {"Partakna_WesternGermanMaleFirstNamePerfa", 25},
        {"Partakna_WesternGermanFemaleFirstNamePerfa", 26},
        {"Partakna_WesternGermanLastNamePerfa", 32},
        {"ChineseMaleFirstNamePerfa", 23},
        {"ChineseFemaleFirstNamePerfa", 21},
        {"ChineseLastNamePerfa", 27},
        {"AmericanMaleFirstNamePerfa", 25},
        {"AmericanFemaleFirstNamePerfa", 25},
        {"AmericanLastNamePerfa", 28},
    };
    const auto data = test::LoadNameData();
    // Ties the table to the class. There are 60 rows, so a 61st array fails here until it gets a
    // row, instead of going unchecked.
    ASSERT_EQ(CountriesNameData::ArrayNames().size(), std::size(counts));
    for (const auto& [field, count] : counts) {
        const auto* array = data->Array(field);
        // A fatal assertion, because the pointer is dereferenced on the next line.
        ASSERT_NE(array, nullptr) << field;
        const auto& names = *array;
        EXPECT_EQ(names.size(), count) << field;
        // Persian-script arrays hold no Latin letters, Latin ones no Arabic-block letters.
        const bool persian = std::string_view(field).ends_with("Perfa");
        for (const auto& n : names) {
            // One ASCII letter anywhere is enough: in the default C locale the bytes of a
            // multi-byte letter such as ø do not count, but the r in ørsted does. The cast matters
            // because isalpha is undefined for negative values, which UTF-8 bytes become where
            // char is signed.
            const bool hasLatin = std::any_of(
                n.begin(), n.end(), [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); });
            EXPECT_EQ(hasLatin, !persian) << field << ": " << n;
        }
    }
}

// Loads the lists one after another without clearing between them, so it also shows that a load
// replaces the previous list rather than adding to it.
TEST_F(CountriesTest, EachStorySelectsItsOwnCountryList) {
    struct Case {
        MainStoryName story;
        std::size_t count;
        const char* home;
        const char* second;
    };
    // The first five rows expect the same values, so this table cannot tell those stories' lists
    // apart; the address checks after the loop do that for Casual and Ristova.
    const Case cases[] = {
        {MainStoryName::Casual, 6, "Alanan", "Artaguana"},
        {MainStoryName::Endless, 6, "Alanan", "Artaguana"},
        {MainStoryName::Common, 6, "Alanan", "Artaguana"},
        {MainStoryName::Ristova, 6, "Alanan", "Artaguana"},
        {MainStoryName::DirectText, 6, "Alanan", "Artaguana"},
        {MainStoryName::TessuqeVirus, 6, "Jorboma", "Talis"},
        {MainStoryName::StraitofKelvora, 17, "Iran", "SoudiArabia"},
    };
    for (const auto& c : cases) {
        Countries::LoadMainStoryData(c.story);
        const auto& list = Countries::CountryInfoList();
        // Fatal, since list[1] is read below. The home country is not among the foreign ones, so
        // 17 entries must give 16 foreign countries.
        ASSERT_EQ(list.size(), c.count);
        EXPECT_EQ(Countries::GetMainCountry()->CountryName, c.home);
        EXPECT_EQ(list[1].CountryName, c.second);
        EXPECT_EQ(Countries::GetForeignCountries().size(), c.count - 1);
    }
    // Compares addresses, not contents: BuiltInList has to return a reference to the very list the
    // named accessor returns, and an equal copy would fail.
    EXPECT_EQ(&Countries::BuiltInList(MainStoryName::Casual), &Countries::CasualCountryInfoList());
    EXPECT_EQ(&Countries::BuiltInList(MainStoryName::Ristova), &Countries::MainStoryCountryInfoList());
    // The loop left StraitofKelvora active, and GetStatesByCountry searches the active list, so
    // Ristova must be loaded again before asking about Alanan.
    Countries::LoadMainStoryData(MainStoryName::Ristova);
    EXPECT_EQ(Countries::GetStatesByCountry("Alanan").back(), Countries::AlananState::ALTAI);
    EXPECT_EQ(Countries::CountryInfoList()[5].Location, static_cast<int>(CountryLocation::BottomRight));
    // Entries of this list can lack details: Oman has the single state NotDefined, and the last
    // country has Location -1 instead of a CountryLocation value.
    Countries::LoadMainStoryData(MainStoryName::StraitofKelvora);
    EXPECT_EQ(Countries::CountryInfoList().back().CountryName, "UnitedKingdom");
    EXPECT_EQ(Countries::GetStatesByCountry("Oman"), std::vector<std::string>{"NotDefined"});
    EXPECT_EQ(Countries::CountryInfoList().back().Location, -1);
}

// With no list selected, the two kinds of query fail differently: the main country comes back as a
// null pointer, which callers must check, while a random foreign country throws, as there is
// nothing to draw from.
TEST_F(CountriesTest, NothingIsActiveBeforeAListIsSelected) {
    EXPECT_TRUE(Countries::CountryInfoList().empty());
    EXPECT_EQ(Countries::GetMainCountry(), nullptr);
    EXPECT_THROW(Countries::GetRandomForeignCountry(), std::invalid_argument);
}

// The papers ask through their own seam; selecting a list makes the tables answer it, for the list in force.
TEST_F(CountriesTest, ThePapersReadTheListThatWasMadeActive) {
    // Has to run before any load in this test, because loading is what connects PaperCountries to
    // the tables. Until then it answers with an empty name and logs an error rather than throwing.
    EXPECT_EQ(PaperCountries::GetMainCountryName(), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "before the country tables were set up"));
    Countries::LoadMainStoryData(MainStoryName::TessuqeVirus);
    EXPECT_EQ(PaperCountries::GetMainCountryName(), "Jorboma");
    EXPECT_EQ(PaperCountries::GetForeignCountryNames(),
              (std::vector<std::string>{"Talis", "Dosavor", "Yerova", "Nasut", "Chavi"}));
    // A reference into the active list, so it is used only before LoadYSData selects another list
    // below.
    const auto& talis = Countries::CountryInfoList()[1];
    const std::string name = PaperCountries::GetRandomName(Sex::Female, "Talis");
    const std::string first = name.substr(0, name.find(' '));
    // Drawn names are capitalised, while stored ones may not be, so each stored name goes through
    // CapitaliseName before the comparison.
    const auto named = [&](const std::vector<std::string>& list) {
        for (const auto& n : list)
            if (Countries::CapitaliseName(n) == first) return true;
        return false;
    };
    EXPECT_TRUE(named(talis.FemaleNames)) << name;
    // Alanan exists in other stories but not in this one: the lookup covers the active list alone.
    EXPECT_THROW(PaperCountries::GetRandomName(Sex::Male, "Alanan"), std::invalid_argument);

    StoryAdvancedCountriesSaveData story;
    story.CountriesInfo.resize(3);
    story.CountriesInfo[0].CountryName = "Home";
    story.CountriesInfo[1].CountryName = "North";
    story.CountriesInfo[2].CountryName = "South";
    // A player story replaces the built-in list for PaperCountries as well. The first entry
    // becomes the home country and the rest are foreign, in their saved order.
    Countries::LoadYSData(story);
    EXPECT_EQ(PaperCountries::GetMainCountryName(), "Home");
    EXPECT_EQ(PaperCountries::GetForeignCountryNames(), (std::vector<std::string>{"North", "South"}));
}

TEST_F(CountriesTest, APlayerStoryNamesItsCountriesByPositionWithLatinNamesInEveryLanguage) {
    StoryAdvancedCountriesSaveData story;
    // All seven entries are saved with the same false and -1, so the differing IsForeign and
    // Location values checked below can come only from LoadYSData working them out by position.
    for (const char* n : {"Home", "Far", "Near", "East", "West", "North", "Extra"})
        story.CountriesInfo.push_back({n, false, -1, {std::string(n) + "State"}, {}, {}, {}, {}, {}, {}});
    test::ChooseLanguage(LanguageType::PerFa);
    Countries::LoadYSData(story);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "7 countries; only the first 6"));
    const auto& list = Countries::CountryInfoList();
    // The seventh entry, Extra, is dropped with a logged error; the load itself still succeeds
    // with the first six.
    ASSERT_EQ(list.size(), 6u);
    // Position decides both values: index 0 gives Location 0 and the home country, index 3 gives
    // Location 3 and a foreign one.
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Location, static_cast<int>(i));
        EXPECT_EQ(list[i].IsForeign, i != 0);
    }
    // Index 1 takes the Artaguana arrays whatever its name; no Persian arrays, so Latin in Persian too.
    EXPECT_EQ(list[1].MaleNames, Countries::CountriesMaleFirstName()[1]);
    const auto latin = test::LoadNameData();
    const std::string name = Countries::GetRandomName(Sex::Male, "Far");
    const auto first = name.substr(0, name.find(' '));
    // The drawn name is compared with the array unchanged, so this relies on the stored names
    // already being written the way GetRandomName returns them.
    EXPECT_NE(std::find(latin->ArtaguanaMaleFirstName.begin(), latin->ArtaguanaMaleFirstName.end(), first),
              latin->ArtaguanaMaleFirstName.end())
        << name;
    // West has one state, so the random draw can have only this result.
    EXPECT_EQ(Countries::GetRandomStateByCountry("West"), "WestState");
}

// The list is loaded first and the language chosen afterwards. In the opposite order, a version
// that fixed the language at load time would pass too.
TEST_F(CountriesTest, NamesFollowTheLanguageCurrentWhenTheyAreDrawn) {
    const auto data = test::LoadNameData();
    const auto contains = [](const std::vector<std::string>& list, const std::string& s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    struct Case {
        MainStoryName story;
        LanguageType language;
        const std::vector<std::string>* female;
        const std::vector<std::string>* last;
    };
    // The story matters only in Persian here: Ristova takes the Bost_Russia arrays and Casual the
    // plain Bost ones. English and German both draw from the Latin arrays.
    const Case cases[] = {
        {MainStoryName::Ristova, LanguageType::English, &data->BostFemaleFirstName, &data->BostLastName},
        {MainStoryName::Casual, LanguageType::English, &data->BostFemaleFirstName, &data->BostLastName},
        {MainStoryName::Ristova, LanguageType::PerFa, &data->Bost_RussiaFemaleFirstNamePerfa,
         &data->Bost_RussiaLastNamePerfa},
        {MainStoryName::Casual, LanguageType::PerFa, &data->BostFemaleFirstNamePerfa,
         &data->BostLastNamePerfa},
        {MainStoryName::Ristova, LanguageType::German, &data->BostFemaleFirstName, &data->BostLastName},
    };
    for (const auto& c : cases) {
        Countries::LoadMainStoryData(c.story);
        test::ChooseLanguage(c.language);
        // Repeated because one random draw could land in the right array by chance.
        for (int i = 0; i < 20; ++i) {
            const auto name = Countries::GetRandomName(Sex::Female, "Bost");
            // The name is split at its first space, so a last name may contain spaces but a first
            // name may not.
            const auto space = name.find(' ');
            EXPECT_TRUE(contains(*c.female, name.substr(0, space))) << name;
            EXPECT_TRUE(contains(*c.last, name.substr(space + 1))) << name;
        }
    }
    // The sea-border entries 30 and 40 keep their own sets in every language.
    Countries::LoadMainStoryData(MainStoryName::StraitofKelvora);
    // English would lead an ordinary country to its Latin array, so a hit in the Perfa array shows
    // that China ignores the language.
    test::ChooseLanguage(LanguageType::English);
    const auto name = Countries::GetRandomName(Sex::Male, "China");
    EXPECT_TRUE(contains(data->ChineseMaleFirstNamePerfa, name.substr(0, name.find(' ')))) << name;
}

TEST_F(CountriesTest, RandomNamesFailForSexNoneAndUnknownCountries) {
    Countries::LoadMainStoryData(MainStoryName::Ristova);
    EXPECT_THROW(Countries::GetRandomName(Sex::None, "Bost"), std::invalid_argument);
    // Country names match by exact case: "bost" is as unknown as "Nowhere".
    EXPECT_THROW(Countries::GetRandomName(Sex::Male, "bost"), std::invalid_argument);
    EXPECT_THROW(Countries::GetStatesByCountry("Nowhere"), std::invalid_argument);
    std::set<std::string> seen;
    // If the six countries are equally likely, the chance that 200 draws miss one is about 6 *
    // (5/6)^200, far below one in a billion.
    for (int i = 0; i < 200; ++i) {
        EXPECT_NE(Countries::GetRandomForeignCountry().CountryName, "Alanan");
        seen.insert(Countries::GetRandomCountryName());
    }
    EXPECT_EQ(seen.size(), 6u);  // the home country too
}

// Needs no engine or active list, as CapitaliseName depends on its argument alone.
TEST(CountriesNames, StoredNamesAreLowerCasedThenCapitalised) {
    // Lower-casing comes first, so McKinley loses its inner capital. Ü, ø and ł take more than one
    // byte in UTF-8, so case has to be changed by letter, not by byte. Persian has no case and
    // stays as it is, and empty input stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"andersson", "Andersson"},
        {"McKinley", "Mckinley"},
        {"MÜLLER", "Müller"},
        {"ørsted", "Ørsted"},
        {"łukasz", "Łukasz"},
        {"داریوش", "داریوش"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Countries::CapitaliseName(in), out) << in;
}

TEST_F(CountriesTest, FlagRowsAreFoundByExactNameAndMissingOnesAreReported) {
    CountriesFlagData flags;
    CountriesFlagData::CountryFlag row;
    row.CountryName = "Bost";
    row.FlagSprite = "sprites/flags#Bost";
    row.PassportColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    flags._countryFlags.push_back(row);
    EXPECT_EQ(flags.GetFlagOf("Bost"), "sprites/flags#Bost");
    EXPECT_EQ(flags.GetPassportColorOf("Bost"), Color(0.1f, 0.2f, 0.3f, 1.0f));
    // A missing row is not fatal: the colour falls back to grey and the sprite to an empty string,
    // each with a logged error that names the country asked for.
    EXPECT_EQ(flags.GetPassportColorOf("bost"), Color::Grey());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Country pasport color Does Not Found, name of country: bost"));
    EXPECT_EQ(flags.GetFlagOf("Talis"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Country Flag Does Not Found, name of country: Talis"));
    // Changes the local row, not the copy already pushed into flags. Changing the story and
    // running the handler replaces Bost, which that story does not have, with its home country
    // Jorboma.
    row._mainStoryName = MainStoryName::TessuqeVirus;
    row.MainStoryNameValueChanged();
    EXPECT_EQ(row.CountryName, "Jorboma");
    EXPECT_TRUE(Countries::CountryInfoList().empty());  // editing never switches the day's list
}

}  // namespace
}  // namespace vk
