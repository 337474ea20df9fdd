/*
 * Builds the country tables from the name data on first use, keeps a pointer to the list in play,
 * and draws countries, states and person names from that list. Table reads go through T(), which
 * builds the tables when the slot is empty. LoadMainStoryData points the active list at a built-in
 * one, while LoadYSData fills a list from the player story and points at that. One of them has to
 * run before a draw, because with no active list the lookups by name throw. The engine's reset
 * hook drops the tables, so references and pointers handed out end with the run.
 */
#include "papers/Countries.h"

#include <array>
#include <memory>
#include <optional>

#include "core/LanguageType.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "papers/CountriesNameData.h"
#include "papers/CountriesPaperSource.h"
#include "papers/StraitofKelvoraCountry.h"

namespace vk {
namespace {

// One set of three arrays, by field-name prefix.
struct NameSet {
    std::vector<std::string> Male, Female, Last;
};

// Missing data or a missing field leaves that array empty instead of failing here; the gap shows
// up later, when DrawPart has nothing to draw from.
NameSet ReadSet(const CountriesNameData* data, std::string_view male, std::string_view female,
                std::string_view last) {
    NameSet set;
    if (!data) return set;
    const auto copy = [data](std::string_view field, std::vector<std::string>& to) {
        if (const auto* array = data->Array(field)) to = *array;
    };
    copy(male, set.Male);
    copy(female, set.Female);
    copy(last, set.Last);
    return set;
}

// For "Bost" this reads BostMaleFirstName, BostFemaleFirstName and BostLastName. The joined
// strings are temporaries that live until ReadSet returns, which is long enough because the arrays
// are copied out.
NameSet LatinSet(const CountriesNameData* d, std::string_view c) {
    const std::string s(c);
    return ReadSet(d, s + "MaleFirstName", s + "FemaleFirstName", s + "LastName");
}
// The same fields with a Perfa suffix, such as BostLastNamePerfa.
NameSet PerfaSet(const CountriesNameData* d, std::string_view c) {
    const std::string s(c);
    return ReadSet(d, s + "MaleFirstNamePerfa", s + "FemaleFirstNamePerfa", s + "LastNamePerfa");
}

CountryInfo MakeCountry(std::string name, bool foreign, CountryLocation location,
                        std::vector<std::string> states, const NameSet& latin, const NameSet& perfa) {
    CountryInfo c;
    c.CountryName = std::move(name);
    c.IsForeign = foreign;
    // The place is kept as a plain int, which lets LoadYSData put a list index in the same field.
    c.Location = static_cast<int>(location);
    c.States = std::move(states);
    c.MaleNames = latin.Male;
    c.FemaleNames = latin.Female;
    c.PersonLastNames = latin.Last;
    c.MaleNamesPerfa = perfa.Male;
    c.FemaleNamesPerfa = perfa.Female;
    c.PersonLastNamesPerfa = perfa.Last;
    return c;
}

// active points at one of the lists in this same object, so both go together on a reset. The
// object lives on the heap and is not moved, which keeps that pointer good while the lists are in
// use.
struct Tables {
    std::vector<CountryInfo> casual, mainStory, vaccination, kelvora, playerStory;
    std::vector<std::vector<std::string>> maleFirst, femaleFirst, last;
    std::vector<Countries::LocationBaseCountryNameKey> locationKeys;
    const std::vector<CountryInfo>* active = nullptr;
};

// A function-local static exists by its first use, whatever order other statics start in. Null
// means the tables are not built yet in this run.
std::unique_ptr<Tables>& TablesSlot() {
    static std::unique_ptr<Tables> tables;
    return tables;
}

std::unique_ptr<Tables> BuildTables() {
    auto t = std::make_unique<Tables>();
    const CountriesNameData* d = CountriesNameData::GetInstance();
    // Building goes on without data: the countries still get their states and places, and just
    // their name arrays stay empty.
    if (!d) Log::Error("Countries: no name data; entrants get empty names");

    // The order matters: LoadYSData gives player-story country i the arrays at index i, so its
    // third country draws Bost names.
    const std::array<std::string_view, 6> byPosition = {"Alanan", "Artaguana", "Bost",
                                                        "Denber", "Ezireta",   "Partakna"};
    for (auto c : byPosition) {
        auto set = LatinSet(d, c);
        t->maleFirst.push_back(set.Male);
        t->femaleFirst.push_back(set.Female);
        t->last.push_back(set.Last);
    }

    struct Base {
        std::string_view name;
        bool foreign;
        CountryLocation location;
        std::vector<std::string> states;
        // The Perfa names for the main-story list; the casual list takes the set from PerfaSet
        // instead.
        NameSet main;
    };
    // These field names vary in spelling between countries, so they are written out in full and
    // not joined from a prefix as in PerfaSet.
    std::vector<Base> base = {
        {"Alanan",
         false,
         CountryLocation::BottomLeft,
         {"PERSER", "ELAMIS", "ESPAD", "ALTAI"},
         ReadSet(d, "Alanan_GermanMaleFirstNamesPerfa", "Alanan_GermanFemaleFirstNamePerfa",
                 "Alanan_GermanLastNamePerfa")},
        {"Artaguana",
         true,
         CountryLocation::TopMiddle,
         {"ARTAVIL", "QOHESTA", "SOLDOUZ"},
         ReadSet(d, "Artaguana_czechMaleFirstNamePerfa", "Artaguana_czechFemaleFirstNamePerfa",
                 "Artaguana_czechLastNamePerfa")},
        {"Bost",
         true,
         CountryLocation::TopRight,
         {"ROMEH", "REX", "TOVERJ"},
         ReadSet(d, "Bost_RussiaMaleFirstNamePerfa", "Bost_RussiaFemaleFirstNamePerfa",
                 "Bost_RussiaLastNamePerfa")},
        {"Denber",
         true,
         CountryLocation::BottomMiddle,
         {"SOZIANA", "ARTARIT", "CAMBADEN"},
         ReadSet(d, "Denber_PolandMaleFirstNamePerfa", "Denber_PolanFemaleFirstNamePerfa",
                 "Denber_PolanLastNamePerfa")},
        {"Ezireta",
         true,
         CountryLocation::TopLeft,
         {"SHOSEF", "ATROPATEN", "KARMATA"},
         ReadSet(d, "Ezireta_BelarusMaleFirstNamePerfa", "Ezireta_BelarusFemaleFirstNamePerfa",
                 "Ezireta_BelarusLastNamePerfa")},
        {"Partakna",
         true,
         CountryLocation::BottomRight,
         {"ANZAN", "APATIEH", "GAROUS"},
         ReadSet(d, "Partakna_WesternGermanMaleFirstNamePerfa", "Partakna_WesternGermanFemaleFirstNamePerfa",
                 "Partakna_WesternGermanLastNamePerfa")},
    };
    // Both lists get the same states, place and Latin names, and differ in the Perfa set alone.
    for (const auto& b : base) {
        const auto latin = LatinSet(d, b.name);
        t->casual.push_back(
            MakeCountry(std::string(b.name), b.foreign, b.location, b.states, latin, PerfaSet(d, b.name)));
        t->mainStory.push_back(
            MakeCountry(std::string(b.name), b.foreign, b.location, b.states, latin, b.main));
    }

    struct Virus {
        // set is the country whose name arrays are borrowed: people of Jorboma get Alanan names.
        std::string_view name, set;
        bool foreign;
        CountryLocation location;
        std::vector<std::string> states;
    };
    const std::vector<Virus> virus = {
        {"Jorboma", "Alanan", false, CountryLocation::BottomLeft, {"Rlando", "Sava", "Khagar"}},
        {"Talis", "Artaguana", true, CountryLocation::TopLeft, {"Abtok"}},
        {"Dosavor", "Bost", true, CountryLocation::TopMiddle, {"Shahal"}},
        {"Yerova", "Denber", true, CountryLocation::BottomMiddle, {"Shunay", "Ubhyt"}},
        {"Nasut", "Ezireta", true, CountryLocation::TopRight, {"Yonbi"}},
        {"Chavi", "Partakna", true, CountryLocation::BottomRight, {"Ay-Hudak"}},
    };
    for (const auto& v : virus)
        t->vaccination.push_back(MakeCountry(std::string(v.name), v.foreign, v.location, v.states,
                                             LatinSet(d, v.set), PerfaSet(d, v.set)));

    // The Chinese- and American-style sets are Persian script and serve every language.
    const auto sea30 =
        ReadSet(d, "ChineseMaleFirstNamePerfa", "ChineseFemaleFirstNamePerfa", "ChineseLastNamePerfa");
    const auto sea40 =
        ReadSet(d, "AmericanMaleFirstNamePerfa", "AmericanFemaleFirstNamePerfa", "AmericanLastNamePerfa");
    for (auto value : kStraitofKelvoraCountryValues) {
        std::string name(StraitofKelvoraCountryName(value));
        const int v = static_cast<int>(value);
        // Value 10 is the home country here and the rest are foreign. Values 30 and 40 pass one
        // set for both scripts, so their names do not depend on the language. A value outside
        // these four falls to the last branch, with Denber names and the single state NotDefined.
        if (v == 10)
            t->kelvora.push_back(MakeCountry(name, false, CountryLocation::None, {"Rlando", "Sava", "Khagar"},
                                             LatinSet(d, "Alanan"), PerfaSet(d, "Alanan")));
        else if (v == 20)
            t->kelvora.push_back(MakeCountry(name, true, CountryLocation::None, {"Abtok"},
                                             LatinSet(d, "Artaguana"), PerfaSet(d, "Artaguana")));
        else if (v == 30)
            t->kelvora.push_back(MakeCountry(name, true, CountryLocation::None, {"Shahal"}, sea30, sea30));
        else if (v == 40)
            t->kelvora.push_back(
                MakeCountry(name, true, CountryLocation::None, {"Shunay", "Ubhyt"}, sea40, sea40));
        else
            t->kelvora.push_back(MakeCountry(name, true, CountryLocation::None, {"NotDefined"},
                                             LatinSet(d, "Denber"), PerfaSet(d, "Denber")));
    }

    // None has no entry, so the kelvora countries, which all carry that place, have no label key
    // here.
    t->locationKeys = {{CountryLocation::TopLeft, "countries/top_left/name"},
                       {CountryLocation::BottomLeft, "countries/bottom_left/name"},
                       {CountryLocation::TopMiddle, "countries/top_middle/name"},
                       {CountryLocation::BottomMiddle, "countries/bottom_middle/name"},
                       {CountryLocation::TopRight, "countries/top_right/name"},
                       {CountryLocation::BottomRight, "countries/bottom_right/name"}};
    return t;
}

Tables& T() {
    // A static's initialiser runs once, so later calls and later runs do not add the hook again.
    // The comma drops the result of AddResetHook and leaves true to store.
    static const bool hooked = (Engine::AddResetHook([] { TablesSlot().reset(); }), true);
    (void)hooked;
    auto& slot = TablesSlot();
    // Rebuilt tables start with active null, so after a reset a story list has to be selected
    // again before countries can be drawn.
    if (!slot) slot = BuildTables();
    return *slot;
}

const std::vector<CountryInfo>& Active() {
    // Gives callers a valid empty list to refer to while nothing is selected, so their loops
    // simply do nothing.
    static const std::vector<CountryInfo> none;
    auto& t = T();
    return t.active ? *t.active : none;
}

// The match is exact, case included, and the first of two equal names wins. The reference points
// into the active list and lasts as long as that list does.
const CountryInfo& FindOrThrow(std::string_view countryName) {
    for (const auto& c : Active())
        if (c.CountryName == countryName) return c;
    throw std::invalid_argument("Countries: no country named '" + std::string(countryName) +
                                "' in the active list");
}

// One name part from the script of the current language; an empty array gives "" with an error.
std::string DrawPart(const std::vector<std::string>& latin, const std::vector<std::string>& perfa,
                     std::string_view what, std::string_view country) {
    // Persian needs both the language and a filled Perfa array. Player-story countries have no
    // Perfa names, so they fall back to Latin ones. There is no fallback the other way: an empty
    // Latin array gives "" in other languages even if Perfa names exist.
    const bool persian = CurrentLanguageType() == LanguageType::PerFa && !perfa.empty();
    const auto& list = persian ? perfa : latin;
    // Caught here because GetRandomData throws on an empty list.
    if (list.empty()) {
        Log::Error("Countries: no {} names for '{}'", what, country);
        return {};
    }
    return Countries::CapitaliseName(Countries::GetRandomData(list));
}

// Decodes one UTF-8 code point at i (advancing i); malformed bytes pass through as themselves.
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives 3. A stray
    // continuation byte such as 0x80 gives 0 and stands for its own value.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text is read as one byte, which keeps s[i + k] in range
    // below.
    if (extra && i + static_cast<std::size_t>(extra) >= s.size()) extra = 0;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // Each following byte adds six bits. For 0xC3 0xA9 the lead leaves 3, and 3 * 64 + 0x29 is
    // 0xE9.
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Writes the shortest UTF-8 form, undoing Decode for well-formed text: 0xE9 becomes 0xC0 | 3 and
// 0x80 | 0x29, that is 0xC3 0xA9.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Latin letters of ASCII, Latin-1 and Latin Extended-A (where names live); other scripts have no case here.
char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // In Latin Extended-A a capital comes right before its small letter, but whether capitals are
    // even or odd changes by range, hence the separate lines. 0x130, the dotted capital I, is left
    // out because 0x131 is a letter of its own and not its small form.
    if (c >= 0x100 && c <= 0x137 && c != 0x130 && c % 2 == 0) return c + 1;
    if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return c + 1;
    if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return c + 1;
    // This capital's small form lies back in Latin-1, so the step of one does not fit.
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E && c % 2 == 1) return c + 1;
    return c;
}
// Mirrors Lower range by range, so a change to one needs the same change in the other. 0xDF lies
// outside the ranges of both and stays as it is.
char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    // 0xF7 is the division sign, which has no case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x101 && c <= 0x137 && c != 0x131 && c % 2 == 1) return c - 1;
    if (c >= 0x13A && c <= 0x148 && c % 2 == 0) return c - 1;
    if (c >= 0x14B && c <= 0x177 && c % 2 == 1) return c - 1;
    if (c >= 0x17A && c <= 0x17E && c % 2 == 0) return c - 1;
    return c;
}

}  // namespace

std::string Countries::CapitaliseName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    bool first = true;
    for (std::size_t i = 0; i < name.size();) {
        // Just the first code point is raised, not the start of every word: "VAN DYK" becomes "Van
        // dyk". A leading sign uses up that turn, so "'ANNA" becomes "'anna".
        const char32_t c = Lower(Decode(name, i));
        Encode(first ? Upper(c) : c, out);
        first = false;
    }
    return out;
}

const std::vector<CountryInfo>& Countries::CountryInfoList() {
    return Active();
}
const std::vector<CountryInfo>& Countries::CasualCountryInfoList() {
    return T().casual;
}
const std::vector<CountryInfo>& Countries::MainStoryCountryInfoList() {
    return T().mainStory;
}
const std::vector<CountryInfo>& Countries::CountryInfoList_Vaccination() {
    return T().vaccination;
}
const std::vector<CountryInfo>& Countries::CountryInfoList_StraitofKelvora() {
    return T().kelvora;
}
const std::vector<Countries::LocationBaseCountryNameKey>& Countries::LocationBaseCountryNameKeyList() {
    return T().locationKeys;
}
const std::vector<std::vector<std::string>>& Countries::CountriesMaleFirstName() {
    return T().maleFirst;
}
const std::vector<std::vector<std::string>>& Countries::CountriesFemaleFirstName() {
    return T().femaleFirst;
}
const std::vector<std::vector<std::string>>& Countries::CountriesLastName() {
    return T().last;
}

const std::vector<CountryInfo>& Countries::BuiltInList(MainStoryName story) {
    switch (story) {
        case MainStoryName::Casual:
        case MainStoryName::Endless:
        case MainStoryName::Common:
            return T().casual;
        case MainStoryName::TessuqeVirus:
            return T().vaccination;
        case MainStoryName::StraitofKelvora:
            return T().kelvora;
        default:
            return T().mainStory;
    }
}

void Countries::LoadMainStoryData(MainStoryName story) {
    // Points at the built-in list without copying it, so a switch of story leaves the other lists
    // as they were.
    T().active = &BuiltInList(story);
    CountriesPaperSource::Install();
}

void Countries::LoadYSData(const StoryAdvancedCountriesSaveData& countries) {
    auto& t = T();
    const auto& source = countries.CountriesInfo;
    // The limit equals the number of name sets in byPosition, which keeps the indexing by i below
    // in range.
    if (source.size() > MaxPlayerStoryCountries)
        Log::Error("Countries: the player story has {} countries; only the first {} are used", source.size(),
                   MaxPlayerStoryCountries);
    std::vector<CountryInfo> list;
    for (std::size_t i = 0; i < source.size() && i < MaxPlayerStoryCountries; ++i) {
        CountryInfo c;
        c.CountryName = source[i].CountryName;
        c.States = source[i].States;
        c.Location = static_cast<int>(i);
        // The first country is home, which is how GetMainCountry finds it. The Perfa arrays are
        // left empty, and DrawPart then uses the Latin names.
        c.IsForeign = i != 0;
        c.MaleNames = t.maleFirst[i];
        c.FemaleNames = t.femaleFirst[i];
        c.PersonLastNames = t.last[i];
        list.push_back(std::move(c));
    }
    // Pointers and references into an earlier player-story list are no good after this. The
    // address of playerStory itself does not change.
    t.playerStory = std::move(list);
    t.active = &t.playerStory;
    CountriesPaperSource::Install();
}

// Takes the first entry not marked foreign, in list order.
const CountryInfo* Countries::GetMainCountry() {
    for (const auto& c : Active())
        if (!c.IsForeign) return &c;
    return nullptr;
}

// The pointers lead into the active list, so use them before another story is loaded or the tables
// are dropped.
std::vector<const CountryInfo*> Countries::GetForeignCountries() {
    std::vector<const CountryInfo*> out;
    for (const auto& c : Active())
        if (c.IsForeign) out.push_back(&c);
    return out;
}

std::vector<std::string> Countries::GetForeignCountryNames() {
    std::vector<std::string> out;
    for (const auto* c : GetForeignCountries()) out.push_back(c->CountryName);
    return out;
}

const CountryInfo& Countries::GetRandomForeignCountry() {
    const auto foreign = GetForeignCountries();
    if (foreign.empty()) throw std::invalid_argument("Countries: the active list has no foreign country");
    // foreign is a local vector, but it holds pointers, so the country returned belongs to the
    // active list and outlives this call.
    return *GetRandomData(foreign);
}

std::string Countries::GetRandomCountryName() {
    const auto& list = Active();
    // GetRandomData would throw as well, but without saying that the country list is what is
    // empty.
    if (list.empty()) throw std::invalid_argument("Countries: no country list is active");
    return GetRandomData(list).CountryName;
}

const std::vector<std::string>& Countries::GetStatesByCountry(std::string_view countryName) {
    return FindOrThrow(countryName).States;
}

std::string Countries::GetRandomStateByCountry(std::string_view countryName) {
    const auto& states = GetStatesByCountry(countryName);
    // A known country without states is logged and gives "", while an unknown country has already
    // thrown in the lookup above.
    if (states.empty()) {
        Log::Error("Countries: '{}' has no states", countryName);
        return {};
    }
    return GetRandomData(states);
}

std::string Countries::GetRandomName(Sex sex, std::string_view countryName) {
    // Must come before the draw, since the choice below treats every value other than Male as
    // female.
    if (sex == Sex::None) throw std::invalid_argument("Countries.GetRandomName: sex None");
    const auto& c = FindOrThrow(countryName);
    // Separate statements fix the order of the random draws. Inside one sum the compiler could
    // choose either order, and a repeated random sequence could then give other names.
    const std::string last = DrawPart(c.PersonLastNames, c.PersonLastNamesPerfa, "last", c.CountryName);
    const std::string first = sex == Sex::Male
                                  ? DrawPart(c.MaleNames, c.MaleNamesPerfa, "male", c.CountryName)
                                  : DrawPart(c.FemaleNames, c.FemaleNamesPerfa, "female", c.CountryName);
    // The space stays when a part is empty, so a missing last name gives "Anna " with a trailing
    // space.
    return first + " " + last;
}

}  // namespace vk
