// The sea-border chapter's shipped content, read as the game reads it: every day's rows are ships with a
// valid route and sound cargo lines, every cargo kind sails on a hull of its own, every country is complete
// in the twelve languages, every ending the chapter can raise has pages, every day's result has a text that
// holds, every effect names one of the chapter's parameters, and the calendar offers the days there are.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

#include "booth/StoryDays.h"
#include "contracts/GameEndingType.h"
#include "core/EnumHelper.h"
#include "desk/CargoItemData.h"
#include "engine/reflect/EnumRegistry.h"
#include "papers/DecideSideEffectData.h"
#include "papers/Entrant.h"
#include "papers/EntrantCreator.h"
#include "papers/StraitofKelvoraCountry.h"
#include "story/StoryContent.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using nlohmann::json;

// Used both as the story name that rows in the resources are matched against and as the file name
// of the day list and the text table, so the two must stay the same.
constexpr const char* kStory = "StraitofKelvora";
// Days are counted from 0 in the data, so the valid indices are 0 to 7 and the fifth day is index
// 4.
constexpr int kDays = 8;
// A reference to the content's own list: a language added there is checked by all the tests below
// without a change here.
constexpr const auto& kLanguages = StoryContent::Languages;

// Returns a copy because the content object, which the pointer was read from, ends with this call.
// An unreadable file fails the test and yields an empty object, in which the searches below simply
// find nothing.
json ReadResource(const std::string& path) {
    StoryContent content;
    const json* asset = content.Asset(path);
    if (!asset) {
        ADD_FAILURE() << "cannot read " << path;
        return json::object();
    }
    return *asset;
}

// Every object of the document (depth first) that has the member.
void CollectWith(const json& node, const std::string& member, std::vector<const json*>& found) {
    // An object that matches is listed before its descendants, and the search still goes into it,
    // so nested holders of the same member are found as well. The results point into the document,
    // which must outlive them and stay unchanged.
    if (node.is_object()) {
        if (node.contains(member)) found.push_back(&node);
        for (const auto& [key, value] : node.items()) CollectWith(value, member, found);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectWith(value, member, found);
    }
}

// For members that should have a single holder. None gives null, which callers must check before
// use; several fail the test, but the first is still returned. Since the result points into the
// document, pass a named one that stays alive, not a temporary.
const json* OnlyWith(const json& document, const std::string& member) {
    std::vector<const json*> found;
    CollectWith(document, member, found);
    EXPECT_EQ(found.size(), 1u) << member;
    return found.empty() ? nullptr : found.front();
}

// The chapter's table in one language: key -> text, read as the content checker reads it.
std::map<std::string, std::string> Table(const std::string& file, const char* language) {
    // The content is built anew on each call, so the tests fetch their tables once, before their
    // loops, and not per key.
    StoryContent content;
    return content.Texts(file, language);
}

// "sprites/<sheet>#<name>": the sheet's list names the sprite.
bool SheetHasSprite(const std::string& reference) {
    // A reference such as sprites/a#b is cut at the #: the list is read from
    // resources/sprites/a.json and must name the sprite b. A reference without # counts as
    // missing.
    const auto hash = reference.find('#');
    if (hash == std::string::npos) return false;
    std::ifstream file(VK_SOURCE_DIR "/resources/" + reference.substr(0, hash) + ".json");
    if (!file) return false;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
    // the next check turns it into a plain false.
    const json sheet = json::parse(file, nullptr, false);
    if (!sheet.is_object()) return false;
    for (const auto& sprite : sheet.value("sprites", json::array()))
        if (sprite.value("name", "") == reference.substr(hash + 1)) return true;
    return false;
}

class SeaBorderContentTest : public EngineTest {
protected:
    // Asset paths are relative to this root, so it has to be set before a test makes its first
    // load.
    SeaBorderContentTest() { engine.Assets().SetResourceRoot(VK_SOURCE_DIR "/resources"); }

    // The chapter's parameters, by name, from the game scene.
    std::set<std::string> Parameters() {
        // If the scene cannot be read or has no such member, the set stays empty; the test that
        // uses it checks the size first, so that this cannot pass unnoticed.
        std::set<std::string> names;
        const json document = ReadResource("scenes/GameScene");
        const json* controller = OnlyWith(document, "_storiesParameter");
        if (!controller) return names;
        for (const auto& story : (*controller)["_storiesParameter"])
            if (story["MainStoryName"] == kStory)
                for (const auto& parameter : story["Parameters"]) names.insert(parameter["Parameter"]);
        return names;
    }
};

TEST_F(SeaBorderContentTest, EveryRowIsAShipWithAValidRouteAndCargoLinesOfTheirItemsCategory) {
    const auto* days = engine.Assets().Load<StoryDays>(std::string("data/booth/days/") + kStory);
    ASSERT_TRUE(days);
    // Loading gathers its errors instead of throwing them, so a day list can come back although
    // something in it failed. This has to be asked separately from the pointer.
    EXPECT_TRUE(engine.Assets().Errors().empty());
    ASSERT_EQ(days->DayContainers.size(), static_cast<std::size_t>(kDays));
    const auto* database = engine.Assets().Load<CargoDatabase>("data/desk/CargoDatabase");
    ASSERT_TRUE(database);
    for (std::size_t day = 0; day < days->DayContainers.size(); ++day) {
        const DayContainer& container = days->DayContainers[day];
        SCOPED_TRACE("day index " + std::to_string(day));
        // A day's own number must equal its place in the list, because the other tests pick days
        // by position.
        EXPECT_EQ(static_cast<int>(container.Day), static_cast<int>(day));
        EXPECT_TRUE(container.DailyRegulationSystem) << "the day has rules";
        // Checked in both directions: a flag without a duty sheet fails, and so does a sheet whose
        // flag is off.
        EXPECT_EQ(container.HasTodayCountriesDuty, static_cast<bool>(container.TodayCountriesDuty));
        EXPECT_GE(container.List.size(), 6u);
        for (std::size_t row = 0; row < container.List.size(); ++row) {
            const auto& entry = container.List[row];
            SCOPED_TRACE("row " + std::to_string(row));
            // A random row draws the casual creator: a ship without route or cargo.
            EXPECT_FALSE(entry.IsRandomPerson);
            const EntrantCreator* creator = entry.EntrantCreator.Get();
            ASSERT_TRUE(creator);
            SCOPED_TRACE(creator->path());
            EXPECT_EQ(creator->_mainStoryName, MainStoryName::StraitofKelvora);
            // The creator keeps its countries as text, so a misspelt name shows only when it is
            // parsed. Both results must hold a value before they are dereferenced below.
            auto source = EnumHelper::TryParse<StraitofKelvoraCountry>(creator->_shipCountrySource);
            auto destination = EnumHelper::TryParse<StraitofKelvoraCountry>(creator->_shipCountryDestination);
            ASSERT_TRUE(source && destination);
            // None is a name the enum knows and therefore parses, so it has to be ruled out on its
            // own.
            EXPECT_NE(*source, StraitofKelvoraCountry::None);
            EXPECT_NE(*destination, StraitofKelvoraCountry::None);
            EXPECT_NE(*source, *destination);
            // Has to stop the test, since front() on an empty list is undefined.
            ASSERT_FALSE(creator->_shipCargoItems.empty());
            // The first line decides what kind of ship this is. Reordering the lines of a mixed
            // cargo can therefore change the ship's main type.
            EXPECT_EQ(creator->_shipCargoItems.front().Category, creator->ShipMainContainerType());
            for (const Cargo& cargo : creator->_shipCargoItems) {
                const CargoItemData* item = CargoItemOf(cargo);
                ASSERT_TRUE(item) << cargo.Item;
                // The duty reads the item's category and the bloc effect the line's: they must agree.
                EXPECT_EQ(cargo.Category, item->Cat) << cargo.Item;
                // Compares addresses, not just names: an item that is missing from the database
                // fails, and so does one whose name finds a different item there.
                EXPECT_EQ(database->FindByName(item->ItemName), item) << "not in the cargo database";
                EXPECT_GT(cargo.Number, 0);
            }
        }
    }
}

TEST_F(SeaBorderContentTest, EveryCargoCategoryShippedHasAHullOfItsOwn) {
    std::set<std::string> hulls;
    const json document = ReadResource("prefabs/story/OutsideView");
    const json* outside = OnlyWith(document, "ShipTypeDatabase");
    ASSERT_TRUE(outside);
    // Gathers the categories by the names written in the prefab; the ships' enum values are turned
    // into names below to be compared with them.
    for (const auto& type : (*outside)["ShipTypeDatabase"]) {
        EXPECT_TRUE(type["ShipTemplate"].contains("$ref"));
        hulls.insert(type["Cat"]);
    }
    const auto* days = engine.Assets().Load<StoryDays>(std::string("data/booth/days/") + kStory);
    ASSERT_TRUE(days);
    // Rows without a creator are passed over here, as the test of the rows already fails on them.
    for (const DayContainer& container : days->DayContainers)
        for (const auto& entry : container.List)
            if (const EntrantCreator* creator = entry.EntrantCreator.Get()) {
                EXPECT_TRUE(hulls.count(EnumName(creator->ShipMainContainerType())))
                    << creator->path() << ": the first template would stand in";
            }
}

// The shipping bill shows each cargo line by its item's icon: an icon drawn for one category and shown for
// another (rifles under the radiation sign) tells the player the wrong thing about the cargo.
TEST_F(SeaBorderContentTest, EveryCargoIconStandsForOneCategoryAndExists) {
    const auto* database = engine.Assets().Load<CargoDatabase>("data/desk/CargoDatabase");
    ASSERT_TRUE(database);
    ASSERT_FALSE(database->Items.empty());
    // Categories are kept as a set per icon, so several items of one category may share an icon
    // and still count as one. Two items of different categories give a set of two, which fails
    // below.
    std::map<std::string, std::set<std::string>> categoriesOfIcon;
    for (const auto& ref : database->Items) {
        const CargoItemData* item = ref.Get();
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->ItemName);
        EXPECT_TRUE(SheetHasSprite(item->Icon)) << item->Icon;
        categoriesOfIcon[item->Icon].insert(std::string(EnumName(item->Cat)));
    }
    for (const auto& [icon, categories] : categoriesOfIcon)
        EXPECT_EQ(categories.size(), 1u) << icon << " is shown for " << ::testing::PrintToString(categories);
}

TEST_F(SeaBorderContentTest, EveryCountryHasFlagIconColourAndANameInEveryLanguage) {
    // The rows point into the flags document, which must stay alive and unchanged until the last
    // country has been checked.
    std::map<std::string, const json*> rows;
    json flags = ReadResource("data/booth/CountriesFlagData");
    for (const auto& row : flags["_countryFlags"])
        if (row["_mainStoryName"] == kStory) rows[row["CountryName"]] = &row;
    std::vector<std::map<std::string, std::string>> tables;
    // The tables stand in the order of the languages, so one index serves both, and a failure can
    // name the language.
    for (const char* language : kLanguages) tables.push_back(Table(kStory, language));
    int countries = 0;
    // The countries are numbered in steps of ten: (170 - 10) / 10 + 1 = 17 of them. A country with
    // a number outside this range is not reached, so the bounds must grow with the enum.
    for (int value = 10; value <= 170; value += 10) {
        const std::string name(EnumName(static_cast<StraitofKelvoraCountry>(value)));
        SCOPED_TRACE(name);
        ++countries;
        // Must stop the test: the lookup after it would add a null pointer for an unknown name and
        // then dereference it.
        ASSERT_TRUE(rows.count(name));
        const json& row = *rows[name];
        EXPECT_FALSE(row.value("FlagSprite", "").empty());
        EXPECT_FALSE(row.value("PassportIconSprite", "").empty());
        ASSERT_TRUE(row.contains("PassportColor"));
        // A colour without an alpha value reads as 0 and fails like one that is fully transparent.
        EXPECT_GT(row["PassportColor"].value("a", 0.0), 0.0);
        // Looking up a missing key in a table adds an empty text, so an absent translation and an
        // empty one fail alike.
        for (std::size_t i = 0; i < tables.size(); ++i)
            EXPECT_FALSE(tables[i]["countryName/" + name].empty()) << kLanguages[i];
    }
    EXPECT_EQ(countries, 17);
}

TEST_F(SeaBorderContentTest, EveryEndingTheChapterRaisesHasPagesInEveryLanguage) {
    std::vector<const json*> stories;
    const json section = ReadResource("prefabs/sections/EndOfStorySection");
    // The member List is used at several depths: a story holds one and so do other objects. The
    // hits are therefore a mixture, and only those that carry this chapter's story name are read
    // below.
    CollectWith(section, "List", stories);
    // Pages are gathered by ending name, so an ending that is listed in more than one place has
    // its pages joined.
    std::map<std::string, std::vector<std::string>> pages;
    for (const json* story : stories)
        if (story->value("MainStoryName", "") == kStory)
            for (const auto& ending : (*story)["List"])
                for (const auto& page : ending["StoryDataList"])
                    pages[ending["GameEndingType"]].push_back(page["Key"]);
    std::vector<std::map<std::string, std::string>> tables;
    for (const char* language : kLanguages) tables.push_back(Table(kStory, language));
    using E = GameEndingType;
    // The endings are listed by hand, since the section's data cannot tell which endings are
    // missing from it. A new ending of the chapter has to be added here to be checked.
    for (E ending :
         {E::PlayerIsFiredForMaxWrongVerificationCount, E::Kelvora_LowPeopleParamValueEnding,
          E::Kelvora_USAColonizeIranAtDay4Ending, E::Kelvora_War4LoosEnding,
          E::Kelvora_SoudiStartInternalWarInIranDay4Ending, E::Kelvora_USAGreaterThan90AndColonizeIranEnding,
          E::Kelvora_ChinaGreaterThan90AndColonizeIranEnding,
          E::Kelvora_SoudiGreaterThan90AndColonizeIranEnding, E::Kelvora_War8LoosEnding,
          E::Kelvora_War8WinEnding, E::Kelvora_QuickBattleLoosEnding}) {
        const std::string name(EnumName(ending));
        SCOPED_TRACE(name);
        // An ending without an entry gets an empty list from this lookup and fails here; without
        // the check the loop below would run zero times and pass.
        ASSERT_FALSE(pages[name].empty());
        for (const std::string& key : pages[name])
            for (std::size_t i = 0; i < tables.size(); ++i)
                EXPECT_FALSE(tables[i][key].empty()) << key << " in " << kLanguages[i];
    }
}

TEST_F(SeaBorderContentTest, EveryDayEndsOnAResultTextThatCanHoldWithItsTextsWritten) {
    const json document = ReadResource("prefabs/sections/ResultSection");
    const json* view = OnlyWith(document, "_endDayResultDatas");
    ASSERT_TRUE(view);
    std::vector<std::map<std::string, std::string>> tables;
    for (const char* language : kLanguages) tables.push_back(Table(kStory, language));
    // These modes show fixed texts instead of naming a key in their own data, so their keys are
    // repeated here. A mode in neither group fails as unknown, which makes a new mode show up.
    const std::map<std::string, std::vector<std::string>> modeKeys = {
        {"GuidePlayerAboutParamsAndShowArabAndUSAValues",
         {"GameResult/Days2/TellArabAndUSAParamsValuesAndGiveWarnings"}},
        {"CheckWarningsParamsAndTellBreifParamsPrinciples",
         {"GameResult/Days/Common/TellBreifParamsPrinciples", "GameResult/ThisCountryParamValueNearsToWar",
          "GameResult/ThisCountryParamValueNearsToDomination"}},
        {"ShowRsAllocGuide", {"GameResult/RsAllocGuideDescription"}}};
    // Collects the days with a result whose condition always holds. Other conditions depend on how
    // the game went, so only such a result guarantees that the day has something to show.
    std::set<int> holding;
    for (const auto& candidate : (*view)["_endDayResultDatas"]) {
        const int day = candidate["Day"];
        const std::string mode = candidate["Mode"];
        SCOPED_TRACE("day index " + std::to_string(day) + " " + mode);
        EXPECT_GE(day, 0);
        EXPECT_LT(day, kDays);
        // The count of rejected western ships waits for tasks the chapter does not have.
        EXPECT_NE(mode, "ShowUSAShipsRejectedCountAtEndofDay5");
        // Must come before the reference is read: the document is const, and reading an absent
        // member of a const object is undefined.
        ASSERT_TRUE(candidate["Condition"].contains("$ref"));
        if (candidate["Condition"]["$ref"] == "data/booth/required/AlwaysTrue") holding.insert(day);
        std::vector<std::string> keys;
        if (mode == "UseKey")
            keys.push_back(candidate["DescriptionKey"]);
        else if (modeKeys.count(mode))
            keys = modeKeys.at(mode);
        else
            ADD_FAILURE() << "an unknown mode";
        for (const std::string& key : keys)
            for (std::size_t i = 0; i < tables.size(); ++i) {
                EXPECT_FALSE(tables[i][key].empty()) << key << " in " << kLanguages[i];
                // Picks the two warnings and the day-2 text by parts of their keys. The marks iii
                // and jjj must both be in each translation, so one that drops a mark fails; the
                // common text about the principles matches neither part and needs none.
                if (key.find("Nears") != std::string::npos || key.find("TellArab") != std::string::npos) {
                    EXPECT_NE(tables[i][key].find("iii"), std::string::npos)
                        << key << " in " << kLanguages[i];
                    EXPECT_NE(tables[i][key].find("jjj"), std::string::npos)
                        << key << " in " << kLanguages[i];
                }
            }
    }
    // Entries may repeat a day or come in any order; what counts is that none of the indices 0 to
    // 7 is left without a result that always holds.
    for (int day = 0; day < kDays; ++day) EXPECT_TRUE(holding.count(day)) << "day index " << day;
    // The condition is really loaded, so a reference to an asset that does not exist fails here
    // too.
    EXPECT_FALSE(engine.Assets().Load((*view)["_INBCondition"]["$ref"].get<std::string>()) == nullptr);
}

TEST_F(SeaBorderContentTest, EveryEffectAndStoreItemNamesAParameterOfTheChapter) {
    const std::set<std::string> parameters = Parameters();
    // Stops the test if the parameters could not be read, as each name check after it would then
    // fail for the wrong reason.
    ASSERT_EQ(parameters.size(), 14u);
    // The creators hold parameters as enum values while the scene holds names, so the value is
    // turned into its name first.
    auto known = [&](DecideSideEffectParameter p) { return parameters.count(EnumName(p)) > 0; };
    const json store = ReadResource("data/economy/ResourceAlocStoreDatabase");
    for (const auto& ref : store["Items"]) {
        // The store list holds only references; each item is a resource of its own and is read
        // separately.
        const json item = ReadResource(ref["$ref"].get<std::string>());
        SCOPED_TRACE(ref["$ref"].get<std::string>());
        EXPECT_TRUE(parameters.count(item["MainCat"]));
        EXPECT_TRUE(parameters.count(item["SubCat"]));
        // One effect is enough, but it must raise the item's own SubCat. An item with +5 on it and
        // -3 on another parameter passes; one that only lowers it does not.
        bool actsOnItsSubCat = false;
        for (const auto& effect : item["SideEffects"]) {
            EXPECT_TRUE(parameters.count(effect["Parameter"]));
            actsOnItsSubCat |= effect["Parameter"] == item["SubCat"] && effect["EffectValue"].get<int>() > 0;
        }
        EXPECT_TRUE(actsOnItsSubCat);
        EXPECT_GT(item["Price"].get<int>(), 0);
    }
    const auto* days = engine.Assets().Load<StoryDays>(std::string("data/booth/days/") + kStory);
    ASSERT_TRUE(days);
    for (const DayContainer& container : days->DayContainers)
        for (const auto& entry : container.List)
            if (const EntrantCreator* creator = entry.EntrantCreator.Get()) {
                SCOPED_TRACE(creator->path());
                // Goes through both decisions by pointer, so neither list is copied and denial is
                // checked as strictly as approval.
                for (const auto* list : {&creator->_approveSideEffects, &creator->_rejectSideEffects})
                    for (const DecideSideEffectData& effect : *list) EXPECT_TRUE(known(effect.Parameter));
            }
}

// The message keys of a conversation and of every conversation its options lead to.
void ConversationKeys(const std::string& path, std::set<std::string>& keys) {
    // Follows the options downwards and ends at a conversation that has none, so the references
    // must not lead back to an earlier one. A file that cannot be read fails the test and ends its
    // branch. Keys met twice are kept once.
    const json list = ReadResource(path);
    for (const auto& message : list.value("List", json::array())) keys.insert(message["MessageKey"]);
    for (const auto& option : list.value("OptionMessageList", json::array())) {
        // The option's own message is a text as well and is not part of the list it leads to.
        keys.insert(option["Message"]["MessageKey"]);
        ConversationKeys(option["Conversation"]["$ref"], keys);
    }
}

TEST_F(SeaBorderContentTest, TheTwoOwnPersonsComeWithTheirLooksAndTalkInEveryLanguage) {
    const auto* days = engine.Assets().Load<StoryDays>(std::string("data/booth/days/") + kStory);
    ASSERT_TRUE(days);
    std::vector<std::map<std::string, std::string>> tables;
    for (const char* language : kLanguages) tables.push_back(Table(kStory, language));
    std::set<std::string> looks;
    for (const DayContainer& container : days->DayContainers)
        for (const auto& entry : container.List) {
            const EntrantCreator* creator = entry.EntrantCreator.Get();
            // Most of what follows applies only to rows with a look of their own, so rows without
            // one are skipped and need neither a name nor a template here.
            if (!creator || !creator->HasCustomApearance()) continue;
            SCOPED_TRACE(creator->path());
            looks.insert(EnumName(creator->CustomApearanceType()));
            EXPECT_FALSE(creator->_name.empty());
            ASSERT_TRUE(entry.EntrantTemplate);
            const json prefab = ReadResource(entry.EntrantTemplate->path());
            std::vector<const json*> controllers;
            // The controllers point into the prefab read just above, which is why it is kept in a
            // variable.
            CollectWith(prefab, "_conversationList", controllers);
            // Has to stop the test, because the single controller is then taken with front().
            ASSERT_EQ(controllers.size(), 1u);
            std::set<std::string> kinds, keys;
            for (const auto& conversation : (*controllers.front())["_conversationList"]) {
                kinds.insert(conversation["ConversationType"]);
                ConversationKeys(conversation["ConversationMessageList"]["$ref"], keys);
            }
            // Equality works both ways: a missing kind fails and so does one too many. A kind that
            // appears twice is not noticed, since the set merges it.
            EXPECT_EQ(kinds, (std::set<std::string>{"FirstConversation", "ApprovedFirst", "RejectedFirst"}));
            for (const std::string& key : keys)
                for (std::size_t i = 0; i < tables.size(); ++i)
                    EXPECT_FALSE(tables[i][key].empty()) << key << " in " << kLanguages[i];
        }
    // Checked after all the days, so a person who is dropped from the calendar fails as surely as
    // a new one nobody listed.
    EXPECT_EQ(looks, (std::set<std::string>{"Kelvora_USANotifier", "Kelvora_PakistanReporter"}));
}

// Worked by hand from the per-unit duties (food 2, medicine 3, military 7) and the day-5 duty sheet (western
// ships twice, ships bound home one and a half times, the first matching row deciding); the bloc changes are
// the cargo's average effect on the source's bloc, added on approval and taken on denial.
TEST_F(SeaBorderContentTest, TheFifthDaysShipsOweTheHandComputedDutyAndMoveTheirBlocs) {
    const auto* days = engine.Assets().Load<StoryDays>(std::string("data/booth/days/") + kStory);
    ASSERT_TRUE(days);
    // Index 4 is the fifth day; at() throws if the list is shorter instead of reading past its
    // end.
    const DayContainer& day = days->DayContainers.at(4);
    ASSERT_TRUE(day.HasTodayCountriesDuty && day.TodayCountriesDuty);
    struct Case {
        const char* ship;
        int plainDuty, dayDuty, blocChange;
    };
    // The first and third ships pay one and a half times: 34 x 1.5 = 51 and 32 x 1.5 = 48. The
    // second is bound home too, but its western row comes first and decides alone: 42 x 2 = 84,
    // not 42 x 3 = 126.
    for (const Case& c : {Case{"RiceAndRifles", 34, 51, 9}, Case{"WesternMedicine", 42, 84, 10},
                          Case{"GulfGrain", 32, 48, 8}}) {
        SCOPED_TRACE(c.ship);
        // Stays null unless a row's creator has exactly this path, so a ship moved to another day
        // is reported by name below.
        const EntrantCreator* creator = nullptr;
        for (const auto& entry : day.List)
            if (entry.EntrantCreator &&
                entry.EntrantCreator->path() == std::string("data/booth/creators/ships/") + c.ship)
                creator = entry.EntrantCreator.Get();
        ASSERT_TRUE(creator) << "not on the fifth day";
        // Only the two countries are filled in; the cargo is handed over separately, straight from
        // the creator.
        Entrant ship;
        ship.ShipCountrySource = creator->_shipCountrySource;
        ship.ShipCountryDestination = creator->_shipCountryDestination;
        const auto& cargo = creator->_shipCargoItems;
        // The same cargo is computed twice, first without a day sheet and then with it, so a
        // failure shows whether the unit duties or the day's factor is wrong.
        EXPECT_EQ(CargoDutyCalcaultor::CalculateDuty(cargo, ship, false, nullptr), c.plainDuty);
        EXPECT_EQ(CargoDutyCalcaultor::CalculateDuty(cargo, ship, true, day.TodayCountriesDuty.Get()),
                  c.dayDuty);
        EXPECT_EQ(CargoCalculator::GetAverageValue(true, ship.ShipCountrySource, cargo), c.blocChange);
        // Every one of them is bound home, which belongs to no bloc.
        EXPECT_EQ(ship.ShipCountryDestination, "Iran");
    }
}

TEST_F(SeaBorderContentTest, TheCalendarOffersTheDaysThereAre) {
    const json document = ReadResource("prefabs/sections/DaySelectionSection");
    const json* selection = OnlyWith(document, "_storyDaysCountList");
    ASSERT_TRUE(selection);
    // Starts at a value that no count can match, so a calendar without an entry for this chapter
    // fails instead of passing.
    int count = -1;
    for (const auto& entry : (*selection)["_storyDaysCountList"])
        if (entry["MainStoryName"] == kStory) count = entry["Count"];
    EXPECT_EQ(count, kDays);
}

}  // namespace
}  // namespace vk::test
