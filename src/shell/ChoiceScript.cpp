/*
 * Reads a choice script from JSON into a ChoiceScript, refusing it at the first fault found. Load
 * reads the file and hands its text to Parse, which checks the top-level keys and passes each
 * entry of "days" to ReadDay. The small readers below each check one kind of value and carry the
 * path of the key with them, so a fault deep inside a day still names its place. They report
 * through Fail, whose exception is caught in Parse; callers see only an empty result and the error
 * text. A finished script is then queried with DayAt and UnplayedSteps.
 */
#include "shell/ChoiceScript.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <typeindex>

#include "contracts/GameEndingType.h"
#include "engine/reflect/EnumRegistry.h"

namespace vk {

namespace {

using Json = nlohmann::json;

// A fault of the script, carried up to Parse with the path of the key at fault.
struct ScriptFault {
    std::string message;
};

// Never returning lets the readers, and the verdict lambda in ReadDay, end on a call to it without
// a return value. The text comes out as path and reason, such as "days.3.qte: must be true or
// false".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ScriptFault{where + ": " + what};
}

// Also proves that the value is an object, so callers may look up keys in it afterwards without a
// further type check.
void OnlyKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) Fail(where, "must be an object");
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (std::string_view k : known) found = found || key == k;
        if (!found) Fail(where, fmt::format("unknown key \"{}\"", key));
    }
}

// Takes values from `least` to 1,000,000. The number is read at 64 bits so that 3000000000 is
// measured against the limit before it is narrowed to int. A number written as 3.0 is a float to
// the JSON library and is refused.
int ReadInt(const Json& value, const std::string& where, int least) {
    if (!value.is_number_integer()) Fail(where, "must be a whole number");
    const auto n = value.get<std::int64_t>();
    if (n < least || n > 1'000'000) Fail(where, fmt::format("{} is out of range", n));
    return static_cast<int>(n);
}

bool ReadBool(const Json& value, const std::string& where) {
    if (!value.is_boolean()) Fail(where, "must be true or false");
    return value.get<bool>();
}

std::string ReadText(const Json& value, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty()) Fail(where, "must be a non-empty text");
    return value.get<std::string>();
}

// Returns the name unchanged once PersonNumber accepts it, so the maps and lists of a day are
// keyed by the text "person3" and not by the number 3.
std::string ReadPerson(const std::string& person, const std::string& where) {
    if (ChoiceScript::PersonNumber(person) == 0)
        Fail(where, fmt::format("\"{}\" names no person: write \"personN\", N from 1", person));
    return person;
}

// Order and repeats are kept, and an empty list is accepted. A fault names the element, as in
// "days.3.arrest[1]".
std::vector<std::string> ReadPersons(const Json& value, const std::string& where) {
    if (!value.is_array()) Fail(where, "must be a list of persons");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string at = fmt::format("{}[{}]", where, i);
        out.push_back(ReadPerson(ReadText(value[i], at), at));
    }
    return out;
}

// Checks each key as a person and hands its value to `read` together with the extended path, such
// as "days.3.chat.person2". As PersonNumber allows one spelling per number, two different keys
// cannot mean the same person.
template <typename T, typename Read>
std::map<std::string, T> ReadPersonMap(const Json& value, const std::string& where, Read read) {
    if (!value.is_object()) Fail(where, "must be an object of persons");
    std::map<std::string, T> out;
    for (const auto& [person, entry] : value.items()) {
        const std::string at = where + "." + person;
        out[ReadPerson(person, at)] = read(entry, at);
    }
    return out;
}

// Every key is optional: one left out leaves its field empty or unset, which is how the day says
// that it keeps the default there. `where` is the day's own path, such as "days.3", and prefixes
// the path of each value.
ChoiceScript::Day ReadDay(const Json& value, const std::string& where) {
    OnlyKeys(value, where,
             {"verdicts", "chat", "answers", "give", "arrest", "shoot", "qte", "skipBoardGame", "result",
              "dialogues", "store", "war"});
    ChoiceScript::Day day;
    if (value.contains("verdicts"))
        day.verdicts = ReadPersonMap<ChoiceScript::Verdict>(
            value["verdicts"], where + ".verdicts", [](const Json& v, const std::string& at) {
                const std::string text = ReadText(v, at);
                using V = ChoiceScript::Verdict;
                for (const auto& [name, verdict] :
                     {std::pair{"approve", V::Approve}, std::pair{"deny", V::Deny},
                      std::pair{"right", V::Right}, std::pair{"wrong", V::Wrong}})
                    if (text == name) return verdict;
                Fail(at, fmt::format("\"{}\" is not \"approve\", \"deny\", \"right\" or \"wrong\"", text));
            });
    if (value.contains("chat"))
        day.chat = ReadPersonMap<std::vector<int>>(
            value["chat"], where + ".chat", [](const Json& v, const std::string& at) {
                if (!v.is_array()) Fail(at, "must be a list of options");
                // Options count from 0, and their order in the script is kept. Whether an option
                // exists in the chat is not checked here.
                std::vector<int> options;
                for (std::size_t i = 0; i < v.size(); ++i)
                    options.push_back(ReadInt(v[i], fmt::format("{}[{}]", at, i), 0));
                return options;
            });
    if (value.contains("answers"))
        day.answers = ReadPersonMap<bool>(value["answers"], where + ".answers", ReadBool);
    if (value.contains("give"))
        day.give = ReadPersonMap<std::vector<std::string>>(
            value["give"], where + ".give", [](const Json& v, const std::string& at) {
                if (!v.is_array()) Fail(at, "must be a list of item names");
                std::vector<std::string> items;
                for (std::size_t i = 0; i < v.size(); ++i)
                    items.push_back(ReadText(v[i], fmt::format("{}[{}]", at, i)));
                return items;
            });
    if (value.contains("arrest")) day.arrest = ReadPersons(value["arrest"], where + ".arrest");
    if (value.contains("shoot")) day.shoot = ReadPersons(value["shoot"], where + ".shoot");
    // Stored as an optional, so a written false stays distinct from a key that is absent.
    if (value.contains("qte")) day.qte = ReadBool(value["qte"], where + ".qte");
    if (value.contains("skipBoardGame"))
        day.skipBoardGame = ReadBool(value["skipBoardGame"], where + ".skipBoardGame");
    if (value.contains("result")) {
        const Json& result = value["result"];
        const std::string at = where + ".result";
        if (!result.is_object()) Fail(at, "must be an object of switches");
        for (const auto& [name, on] : result.items()) {
            bool known = false;
            // Names are held against the same list that ResultSwitchNames publishes, so a switch
            // added there is accepted here too. Only the switches written in the script enter the
            // map.
            for (std::string_view n : ChoiceScript::ResultSwitchNames()) known = known || name == n;
            if (!known) Fail(at, fmt::format("unknown switch \"{}\"", name));
            day.result[name] = ReadBool(on, at + "." + name);
        }
    }
    if (value.contains("dialogues")) {
        const Json& list = value["dialogues"];
        if (!list.is_array()) Fail(where + ".dialogues", "must be a list of button text keys");
        for (std::size_t i = 0; i < list.size(); ++i)
            day.dialogues.push_back(ReadText(list[i], fmt::format("{}.dialogues[{}]", where, i)));
    }
    if (value.contains("store")) {
        const Json& store = value["store"];
        const std::string at = where + ".store";
        if (!store.is_object()) Fail(at, "must be an object of item counts");
        for (const auto& [item, count] : store.items()) {
            // Item names are checked only for being non-empty; a count of 0 is a valid entry and
            // differs from leaving the item out.
            if (item.empty()) Fail(at, "an item needs a name");
            day.store[item] = ReadInt(count, at + "." + item, 0);
        }
    }
    if (value.contains("war")) {
        const std::string war = ReadText(value["war"], where + ".war");
        if (war != "start" && war != "skip")
            Fail(where + ".war", fmt::format("\"{}\" is not \"start\" or \"skip\"", war));
        // "start" gives true and "skip" gives false; without the key the field stays unset.
        day.startWar = war == "start";
    }
    return day;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference and the
// views in it stay valid.
const std::vector<std::string_view>& ChoiceScript::ResultSwitchNames() {
    static const std::vector<std::string_view> names{
        "food",           "heat",          "medicine", "newApartment", "backToFirstApartment",
        "chooseYourself", "chooseYourWife"};
    return names;
}

// Accepts one spelling per number: "person12" gives 12, while "person", "person0", "person07",
// "person-1" and "person3x" all give 0. A number too large for int gives 0 as well. Since 0 is
// never a valid person, callers can use it as the test.
int ChoiceScript::PersonNumber(std::string_view person) {
    constexpr std::string_view prefix = "person";
    if (!person.starts_with(prefix) || person.size() == prefix.size()) return 0;
    int n = 0;
    const char* first = person.data() + prefix.size();
    const char* last = person.data() + person.size();
    const auto [end, ec] = std::from_chars(first, last, n);
    // Parsing must have reached the end of the text, or trailing characters would be dropped
    // silently.
    if (ec != std::errc() || end != last || n < 1 || *first == '0') return 0;
    return n;
}

// `error` is written only on failure. Faults are raised one at a time, so a script with several
// reports just the first one met.
std::optional<ChoiceScript> ChoiceScript::Parse(std::string_view json, std::string& error) {
    // The last argument turns the library's exceptions off; malformed text comes back as a
    // discarded value, tested next.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "the script is not valid JSON";
        return std::nullopt;
    }
    try {
        OnlyKeys(root, "the script", {"story", "seed", "expect", "days"});
        ChoiceScript script;
        if (!root.contains("story")) Fail("the script", "has no \"story\"");
        const std::string story = ReadText(root["story"], "story");
        // A text may name a story of the enum and still be refused, as only these three can be
        // scripted.
        const std::optional<MainStoryName> name = MainStoryNameFromText(story);
        if (!name || (*name != MainStoryName::Ristova && *name != MainStoryName::TessuqeVirus &&
                      *name != MainStoryName::StraitofKelvora))
            Fail("story", fmt::format("\"{}\" is not Ristova, TessuqeVirus or StraitofKelvora", story));
        script.story = *name;
        // Goes through ReadInt, so a seed lies between 0 and 1,000,000; without the key it stays
        // unset.
        if (root.contains("seed")) script.seed = static_cast<std::uint64_t>(ReadInt(root["seed"], "seed", 0));
        if (!root.contains("expect")) Fail("the script", "has no \"expect\"");
        const Json& expect = root["expect"];
        OnlyKeys(expect, "expect", {"ending", "day"});
        if (!expect.contains("ending") || !expect.contains("day"))
            Fail("expect", "needs both \"ending\" and \"day\"");
        script.expectedEnding = ReadInt(expect["ending"], "expect.ending", -1);
        // The ending is checked against the registered values of the enum. If the enum is not
        // registered, the check is skipped and any number from -1 up to the reader's limit passes.
        if (const EnumInfo* endings = EnumRegistry::Instance().Find(std::type_index(typeid(GameEndingType)));
            endings && !endings->FindByValue(script.expectedEnding))
            Fail("expect.ending", fmt::format("{} is no ending the game knows", script.expectedEnding));
        script.expectedDay = ReadInt(expect["day"], "expect.day", 0);
        if (root.contains("days")) {
            const Json& days = root["days"];
            if (!days.is_object()) Fail("days", "must be an object keyed by day index");
            for (const auto& [key, day] : days.items()) {
                int index = -1;
                const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
                // The whole key must be the number: "0" and "12" pass, "3x" and "03" do not.
                if (ec != std::errc() || end != key.data() + key.size() || index < 0 ||
                    (key.size() > 1 && key[0] == '0'))
                    Fail("days", fmt::format("\"{}\" is not a 0-based day index", key));
                script.days[index] = ReadDay(day, "days." + key);
            }
        }
        return script;
    } catch (const ScriptFault& fault) {
        error = fault.message;
        return std::nullopt;
    }
}

// Puts the file's path before Parse's message, so the error reads as file, key and reason. Binary
// mode hands the bytes to the parser unchanged.
std::optional<ChoiceScript> ChoiceScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::optional<ChoiceScript> script = Parse(text.str(), error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

// An empty result means that the script can be played in full. Days are visited in index order
// because the map is sorted.
std::vector<std::string> ChoiceScript::UnplayedSteps() const {
    std::vector<std::string> steps;
    for (const auto& [index, day] : days) {
        const auto named = [&, index = index](bool is, std::string_view step) {
            if (is) steps.push_back(fmt::format("days.{}.{}", index, step));
        };
        // A board game is skipped, never played out.
        named(day.skipBoardGame == false, "skipBoardGame");
    }
    return steps;
}

// The pointer leads into this script's own map, so it must not outlive the script or the removal
// of that day.
const ChoiceScript::Day* ChoiceScript::DayAt(int dayIndex) const {
    const auto it = days.find(dayIndex);
    return it == days.end() ? nullptr : &it->second;
}

}  // namespace vk
