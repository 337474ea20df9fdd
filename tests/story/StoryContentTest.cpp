// The content checker over the shipped resources/: one test per rule, each naming the asset and the field at
// fault. A calendar day of a story has its script, the papers it asks for, a newspaper and a letter; every
// text a day shows resolves in its table in all twelve languages, and so do the story dialogs' titles; the
// virus chapter's chat lines are marked with their speaker; every reference a day reaches resolves; tasks are
// named once per story and every task named exists; a multi-task checker covers every pattern of two or more
// tasks; a checked task has both of its outcome conversations; the war's end ends the story, and so does a
// booth bomb; a day's rules and its scripted discrepancies ask for no tool the booth does not offer that day.
//
// A chapter's own rules go into a table of their own in the block at the end of this file (or into a test
// file of the chapter using tests/story/StoryContent.h), instantiated under the chapter's name.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <set>

#include "booth/FirstDaysToolButtons.h"
#include "contracts/IDialogueBox.h"
#include "papers/Countries.h"
#include "story/StoryContent.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using Json = StoryContent::Json;
using Findings = std::vector<std::string>;

// The scripts of the story's days: data/booth/days/<Story>.
const Json* DayScripts(StoryContent& content, const std::string& story) {
    const Json* days = content.Asset("data/booth/days/" + story);
    return days && days->contains("DayContainers") && Field(*days, "DayContainers").is_array()
               ? &Field(*days, "DayContainers")
               : nullptr;
}

// Every string value of a field with this name in the tree.
void CollectStrings(const Json& node, const std::string& field, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == field && value.is_string() && !value.get<std::string>().empty())
                out.push_back(value.get<std::string>());
            CollectStrings(value, field, out);
        }
    } else if (node.is_array()) {
        for (const Json& value : node) CollectStrings(value, field, out);
    }
}

// The assets a day's rows reach through their references (entrant templates, creators, papers,
// conversations ...), each once; `missing` hears a reference to nothing and who made it.
void Reach(StoryContent& content, const Json& node, const std::string& from, std::set<std::string>& seen,
           const std::function<void(const std::string& from, const std::string& id)>& missing) {
    if (node.is_object()) {
        if (node.contains("$ref") && node["$ref"].is_string()) {
            const std::string id = node["$ref"].get<std::string>();
            // Sprites and sounds are checked by their own tests; the walk follows the game's data.
            if ((id.rfind("data/", 0) == 0 || id.rfind("prefabs/", 0) == 0) && seen.insert(id).second) {
                if (const Json* asset = content.Asset(id))
                    Reach(content, *asset, id, seen, missing);
                else
                    missing(from, id);
            }
            return;
        }
        for (const auto& [key, value] : node.items()) Reach(content, value, from, seen, missing);
    } else if (node.is_array()) {
        for (const Json& value : node) Reach(content, value, from, seen, missing);
    }
}

// What the story's calendar days reach from their rows.
std::set<std::string> ReachedFromDays(StoryContent& content, const std::string& story, Findings* findings) {
    std::set<std::string> seen;
    const Json* days = DayScripts(content, story);
    const int count = std::min<int>(content.CalendarDays(story), days ? static_cast<int>(days->size()) : 0);
    for (int d = 0; d < count; ++d) {
        const Json& day = (*days)[static_cast<std::size_t>(d)];
        const std::string where = fmt::format("data/booth/days/{}: DayContainers[{}]", story, d);
        for (const char* list : {"List", "NewspaperTalkingList"})
            if (day.contains(list))
                Reach(content, day[list], where + "." + list, seen,
                      [&](const std::string& from, const std::string& id) {
                          if (findings)
                              findings->push_back(
                                  fmt::format("{}: refers to \"{}\", which is no asset", from, id));
                      });
    }
    return seen;
}

// The newspapers of a calendar day: the story's list entry of that day, and its conditional papers.
std::vector<const Json*> DayNewspapers(StoryContent& content, const std::string& story, int day) {
    std::vector<const Json*> papers;
    const Json* controller = content.Component("prefabs/sections/NewspaperSection", "NewspaperController");
    const Json* entry =
        controller ? StoryContent::StoryEntry(&Field(*controller, "_storyNewspapers"), story) : nullptr;
    if (!entry || !Field(*entry, "List").is_array() || day >= static_cast<int>(Field(*entry, "List").size()))
        return papers;
    if (const Json* list = content.Follow(Field(*entry, "List")[static_cast<std::size_t>(day)]))
        for (const Json& ref : Field(*list, "List"))
            if (const Json* paper = content.Follow(ref)) papers.push_back(paper);
    return papers;
}

// The pages of a calendar day's letter, unconditional and conditional.
std::vector<const Json*> DayLetterPages(StoryContent& content, const std::string& story, int day) {
    std::vector<const Json*> pages;
    const Json* controller = content.Component("prefabs/desk/RegulationLetter", "RegulationPaperController");
    const Json* entry =
        controller ? StoryContent::StoryEntry(&Field(*controller, "_storyRegulationPapers"), story) : nullptr;
    if (!entry || !Field(*entry, "Data").is_array() || day >= static_cast<int>(Field(*entry, "Data").size()))
        return pages;
    const Json* letter = content.Follow(Field(*entry, "Data")[static_cast<std::size_t>(day)]);
    if (!letter) return pages;
    std::vector<Json> refs;
    for (const Json& ref : Field(*letter, "Pages")) refs.push_back(ref);
    for (const Json& conditional : Field(*letter, "ConditionalPages"))
        for (const Json& ref : Field(conditional, "Pages")) refs.push_back(ref);
    for (const Json& ref : refs)
        if (const Json* page = content.Follow(ref)) pages.push_back(page);
    return pages;
}

void CalendarDaysAreScripted(StoryContent& content, Findings& findings) {
    for (const char* story : StoryContent::Stories) {
        const int count = content.CalendarDays(story);
        const Json* days = DayScripts(content, story);
        const int scripted = days ? static_cast<int>(days->size()) : 0;
        if (count <= 0)
            findings.push_back(fmt::format("{}: _storyDaysCountList: {} has no calendar days",
                                           StoryContent::CalendarPrefab, story));
        if (count > scripted)
            findings.push_back(fmt::format(
                "{}: _storyDaysCountList: {} counts {} days, data/booth/days/{} scripts {}: a calendar day "
                "without a script is an empty booth (raise the count, STORY_DAYS in "
                "tools/make_calendar_sections.py, only with the days' scripts)",
                StoryContent::CalendarPrefab, story, count, story, scripted));
        for (int d = 0; d < std::min(count, scripted); ++d) {
            const Json& day = (*days)[static_cast<std::size_t>(d)];
            const std::string where = fmt::format("data/booth/days/{}: DayContainers[{}]", story, d);
            if (Field(day, "Day") != fmt::format("Day{}", d + 1))
                findings.push_back(fmt::format("{}.Day: is {}, the day's place says Day{}", where,
                                               Field(day, "Day").dump(), d + 1));
            if (!content.Follow(Field(day, "DailyRegulationSystem")))
                findings.push_back(where + ".DailyRegulationSystem: the day has no rules");
            if (Field(day, "List").empty()) findings.push_back(where + ".List: the day has no entrants");
        }
    }
}

void CalendarDaysAskForPapers(StoryContent& content, Findings& findings) {
    const std::string id = "data/booth/required/RequiredDocumentsInDay";
    const Json* required = content.Asset(id);
    for (int s = 0; s < 3; ++s) {
        const std::string story = StoryContent::Stories[s];
        const Json* entry = nullptr;
        if (required)
            for (const Json& e : Field(*required, "_storyRequiredDocuments"))
                if (Field(e, "MainStoryName") == s || Field(e, "MainStoryName") == story) entry = &e;
        for (int d = 0; d < content.CalendarDays(story); ++d) {
            bool asks = false;
            if (entry)
                for (const Json& day : Field(*entry, "RequiredDocuments"))
                    if (day.value("Day", -1) == d && !Field(day, "Documents").empty()) asks = true;
            if (!asks)
                findings.push_back(
                    fmt::format("{}: _storyRequiredDocuments: {} day {} asks for no papers", id, story, d));
        }
    }
}

void CalendarDaysHaveANewspaperAndALetter(StoryContent& content, Findings& findings) {
    for (const char* story : StoryContent::Stories)
        for (int d = 0; d < content.CalendarDays(story); ++d) {
            if (DayNewspapers(content, story, d).empty())
                findings.push_back(
                    fmt::format("prefabs/sections/NewspaperSection: NewspaperController._storyNewspapers: {} "
                                "day {} has no "
                                "newspaper",
                                story, d));
            if (DayLetterPages(content, story, d).empty())
                findings.push_back(
                    fmt::format("prefabs/desk/RegulationLetter: "
                                "RegulationPaperController._storyRegulationPapers: {} day {} "
                                "has no letter page",
                                story, d));
        }
}

void DayReferencesResolve(StoryContent& content, Findings& findings) {
    for (const char* story : StoryContent::Stories) ReachedFromDays(content, story, &findings);
}

// A key that must resolve in a table, and where it was named.
struct UsedKey {
    std::string scope, key, where;
};

std::vector<UsedKey> KeysOfTheDays(StoryContent& content, const std::string& story) {
    std::vector<UsedKey> keys;
    for (int d = 0; d < content.CalendarDays(story); ++d) {
        for (const Json* paper : DayNewspapers(content, story, d)) {
            std::vector<std::string> found;
            const Json& text = Field(*paper, "DailyNewspaperContent");
            std::vector<Json> sections{Field(text, "MainSection")};
            for (const Json& sub : Field(text, "SubSections")) sections.push_back(sub);
            for (const Json& section : sections) {
                for (const char* field : {"Title", "Description"})
                    if (section.value(field, Json()).is_string()) found.push_back(section[field]);
                if (section.value("HasHandwriting", false)) found.push_back(section.value("Handwriting", ""));
            }
            for (const std::string& key : found)
                keys.push_back({story, key, fmt::format("the newspaper of {} day {}", story, d)});
        }
        for (const Json* page : DayLetterPages(content, story, d))
            for (const Json& ref : Field(*page, "Sections"))
                if (const Json* section = content.Follow(ref))
                    for (const char* field : {"TitleKey", "DescriptionKey"})
                        if (section->value(field, Json()).is_string() && !(*section)[field].empty())
                            keys.push_back({"General", (*section)[field],
                                            fmt::format("{}.{}", ref["$ref"].get<std::string>(), field)});
    }
    if (content.CalendarDays(story) > 0) keys.push_back({story, "newspaper/common/name", "every newspaper"});
    // The lines the days' entrants say.
    for (const std::string& id : ReachedFromDays(content, story, nullptr))
        if (const Json* asset = content.Asset(id)) {
            std::vector<std::string> found;
            CollectStrings(*asset, "MessageKey", found);
            for (const std::string& key : found) keys.push_back({story, key, id + ": MessageKey"});
        }
    return keys;
}

class StoryContentTest : public EngineTest, public ::testing::WithParamInterface<StoryContentRule> {};

void DayTextsResolveInEveryLanguage(StoryContent& content, Findings& findings) {
    for (const char* story : StoryContent::Stories) {
        std::vector<UsedKey> keys = KeysOfTheDays(content, story);
        // A story whose countries sit on the reference book's map names them there by place, and its papers
        // and rules by name.
        const std::optional<MainStoryName> name = MainStoryNameFromText(story);
        bool onTheMap = false;
        if (name)
            for (const CountryInfo& country : Countries::BuiltInList(*name))
                if (country.Location != static_cast<int>(CountryLocation::None)) {
                    onTheMap = true;
                    keys.push_back(
                        {story, "countries/" + country.CountryName, "the papers of " + country.CountryName});
                }
        if (onTheMap)
            for (const Countries::LocationBaseCountryNameKey& place :
                 Countries::LocationBaseCountryNameKeyList())
                keys.push_back({story, place.CountryNameKey, "the reference book's map"});
        std::set<std::string> reported;
        for (const UsedKey& used : keys)
            for (const char* language : StoryContent::Languages) {
                const auto& table = content.Texts(used.scope, language);
                const auto it = table.find(used.key);
                if (it != table.end() && !it->second.empty()) continue;
                const std::string line = fmt::format("localization/{}_{}: \"{}\" (named by {}) has no text",
                                                     used.scope, language, used.key, used.where);
                if (reported.insert(line).second) findings.push_back(line);
            }
    }
}

// The dialogue box looks a story dialog's title up in the running story's table (a request dialog's
// "REQUEST"), so every story needs those titles of its own.
void StoryDialogTitlesResolveInEveryLanguage(StoryContent& content, Findings& findings) {
    for (const char* story : StoryContent::Stories)
        for (const char* key : {IDialogueBox::Title::RequestKey})
            for (const char* language : StoryContent::Languages) {
                const auto& table = content.Texts(story, language);
                const auto it = table.find(key);
                if (it == table.end() || it->second.empty())
                    findings.push_back(
                        fmt::format("localization/{}_{}: \"{}\" (a story dialog's title) has no text", story,
                                    language, key));
            }
}

void VirusChatLinesAreMarked(StoryContent& content, Findings& findings) {
    for (const UsedKey& used : KeysOfTheDays(content, "TessuqeVirus")) {
        if (used.where.find("MessageKey") == std::string::npos) continue;
        for (const char* language : StoryContent::Languages) {
            const auto& table = content.Texts("TessuqeVirus", language);
            const auto it = table.find(used.key);
            if (it == table.end() || it->second.empty()) continue;  // the texts' own rule names it
            if (it->second[0] != '_' && it->second[0] != '#')
                findings.push_back(fmt::format(
                    "localization/TessuqeVirus_{}: \"{}\" (named by {}): a chat line starts with \"_\" (the "
                    "entrant) or \"#\" (the inspector)",
                    language, used.key, used.where));
        }
    }
}

// The tasks of each story: name -> the task component, by root.
std::map<std::string, std::map<std::string, const Json*>> TasksByRoot(StoryContent& content,
                                                                      Findings* findings) {
    std::map<std::string, std::map<std::string, const Json*>> roots;
    const Json* manager = content.Asset("prefabs/story/TaskManager");
    if (!manager) return roots;
    std::function<void(const Json&, const std::string&, const std::string&)> walk =
        [&](const Json& node, const std::string& root, const std::string& path) {
            for (const Json& component : Field(node, "Components"))
                if (Field(component, "_name").is_string()) {
                    const std::string name = component["_name"];
                    if (!roots[root].emplace(name, &component).second && findings)
                        findings->push_back(
                            fmt::format("prefabs/story/TaskManager: {}: _name: \"{}\" is the name "
                                        "of another task of {}",
                                        path, name, root));
                }
            for (const Json& child : Field(node, "Children"))
                walk(child, root, path + "/" + child.value("Name", std::string("?")));
        };
    for (const Json& root : Field(Field(*manager, "Root"), "Children"))
        walk(root, root.value("Name", std::string("?")), root.value("Name", std::string("?")));
    return roots;
}

void TaskNamesAreUniquePerStory(StoryContent& content, Findings& findings) {
    TasksByRoot(content, &findings);
}

// Every JSON file of resources/ by id, for the rules that look at all of them.
std::vector<std::string> AllAssets() {
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(StoryContent::Root()))
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            std::string id =
                std::filesystem::relative(entry.path(), StoryContent::Root()).replace_extension().string();
            ids.push_back(id);
        }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Every component of that type in the tree.
void CollectComponents(const Json& node, const std::string& type, std::vector<const Json*>& out) {
    if (node.is_object()) {
        if (Field(node, "$type") == type) out.push_back(&node);
        for (const auto& [key, value] : node.items()) CollectComponents(value, type, out);
    } else if (node.is_array()) {
        for (const Json& value : node) CollectComponents(value, type, out);
    }
}

void TasksNamedExist(StoryContent& content, Findings& findings) {
    std::set<std::string> tasks;
    for (const auto& [root, named] : TasksByRoot(content, nullptr))
        for (const auto& [name, task] : named) tasks.insert(name);
    for (const std::string& id : AllAssets()) {
        const Json* asset = content.Asset(id);
        if (!asset) continue;
        std::vector<std::string> named;
        CollectStrings(*asset, "_taskName", named);
        for (const Json* checker : [&] {
                 std::vector<const Json*> found;
                 CollectComponents(*asset, "MultiTaskChecker", found);
                 return found;
             }())
            for (const Json& name : Field(*checker, "_taskList"))
                if (name.is_string()) named.push_back(name);
        for (const std::string& name : named)
            if (!tasks.count(name))
                findings.push_back(
                    fmt::format("{}: names the task \"{}\", which no story's task list has", id, name));
    }
}

void MultiTaskCheckersCoverEveryPattern(StoryContent& content, Findings& findings) {
    for (const std::string& id : AllAssets()) {
        const Json* asset = content.Asset(id);
        if (!asset) continue;
        std::vector<const Json*> checkers;
        CollectComponents(*asset, "MultiTaskChecker", checkers);
        for (const Json* checker : checkers) {
            const std::size_t names = Field(*checker, "_taskList").size();
            const std::size_t entries = Field(*checker, "Data").size();
            if (names < 2)
                findings.push_back(
                    fmt::format("{}: MultiTaskChecker._taskList: {} names; it checks two or more "
                                "(one task is a plain check)",
                                id, names));
            else if (names < 16 && entries != (std::size_t{1} << names))
                findings.push_back(
                    fmt::format("{}: MultiTaskChecker.Data: {} entries for {} tasks; every success "
                                "pattern needs one ({})",
                                id, entries, names, std::size_t{1} << names));
        }
    }
}

void CheckedTasksHaveBothOutcomes(StoryContent& content, Findings& findings) {
    for (const auto& [root, named] : TasksByRoot(content, nullptr))
        for (const auto& [name, task] : named) {
            const bool done = task->contains("_taskDoneSuccessfullyConversation");
            const bool failed = task->contains("_taskFailedConversation");
            if (!done && !failed) continue;  // not a task an entrant's visit checks
            for (const char* field : {"_taskDoneSuccessfullyConversation", "_taskFailedConversation"})
                if (!content.Follow(task->value(field, Json())))
                    findings.push_back(
                        fmt::format("prefabs/story/TaskManager: {}/{}: {}: the checked task has no "
                                    "such conversation",
                                    root, name, field));
        }
}

void TheWarsEndEndsTheStory(StoryContent& content, Findings& findings) {
    const std::string id = "prefabs/story/OutsideView";
    const Json* outside = content.Component(id, "OutsideLocationController");
    const Json* trigger = content.Component(id, "EndOfStoryTrigger");
    const Json calls = outside ? Field(*outside, "_theEndEvent") : Json::array();
    bool ends = false;
    for (const Json& call : calls)
        ends =
            ends || (Field(call, "$obj") == "#EndOfStoryTrigger" && Field(call, "Method") == "OnStoryEnded");
    if (!ends)
        findings.push_back(id +
                           ": OutsideLocationController._theEndEvent: the war's end calls no "
                           "EndOfStoryTrigger.OnStoryEnded: the war day ends locked, with no result");
    if (ends && (!trigger || Field(*trigger, "_endingType") != "WarRestarted" ||
                 !content.Follow(Field(*trigger, "_storyEndedEvent"))))
        findings.push_back(id +
                           ": EndOfStoryTrigger: raises no WarRestarted through the story-ended channel");
}

// An entrant's booth bomb starts with his visit only when his controller lists it; it must ask a condition
// that exists (an item-in-booth condition naming an item of the story), and its end must raise the booth-bomb
// ending through the same template's trigger, or the booth lies in blood and the day never ends.
void BoothBombsEndTheStory(StoryContent& content, Findings& findings) {
    const std::string kEntrants = "prefabs/booth/entrants/";
    for (const std::string& id : AllAssets()) {
        if (id.rfind(kEntrants, 0) != 0) continue;
        const Json* bomb = content.Component(id, "AfterEntrantCanReceiveBombCustomBehaviour");
        if (!bomb) continue;
        const Json* controller = content.Component(id, "EntrantController");
        bool listed = false;
        for (const Json& ref : controller ? Field(*controller, "_custombehaviourList") : Json::array())
            listed = listed || Field(ref, "$obj") == "#AfterEntrantCanReceiveBombCustomBehaviour";
        if (!listed)
            findings.push_back(id +
                               ": EntrantController._custombehaviourList: the booth bomb is not listed, so "
                               "it never starts");
        const Json* condition = content.Follow(Field(*bomb, "_receivedBombCondition"));
        if (!condition) {
            findings.push_back(id +
                               ": AfterEntrantCanReceiveBombCustomBehaviour._receivedBombCondition: no "
                               "condition asset");
        } else if (Field(*condition, "$asset") == "ItemInBoothCondition") {
            const std::size_t from = kEntrants.size();
            const std::string story = id.substr(from, id.find('/', from) - from);
            const Json* items = content.Asset("data/core/names/" + story + "_Items");
            const Json& name = Field(*condition, "_itemName");
            bool known = false;
            for (const Json& item : items ? Field(*items, "List") : Json::array())
                known = known || item == name;
            if (!known)
                findings.push_back(
                    fmt::format("{}: the booth bomb's condition names the item {}, which is no "
                                "item of {}",
                                id, name.dump(), story));
        }
        bool ends = false;
        for (const Json& call : Field(*bomb, "_behaviourFinishedEvent"))
            ends = ends ||
                   (Field(call, "$obj") == "#EndOfStoryTrigger" && Field(call, "Method") == "OnStoryEnded");
        const Json* trigger = content.Component(id, "EndOfStoryTrigger");
        if (!ends || !trigger || Field(*trigger, "_endingType") != "BombExplodedOnBooth" ||
            !content.Follow(Field(*trigger, "_storyEndedEvent")))
            findings.push_back(id +
                               ": AfterEntrantCanReceiveBombCustomBehaviour._behaviourFinishedEvent: raises "
                               "no BombExplodedOnBooth through an EndOfStoryTrigger of the template");
    }
}

// A rule that asks for a tool's result (prints taken, a body scan) on a day before the booth has that tool
// bans everyone it names: the player cannot meet it. The tool days are the story's day-manager records.
// In the base story a tool's button comes to a whole group only on the first days that bring it by itself;
// a rule asking the group for prints or a scan belongs on such a day. A scripted person whose discrepancy
// only that tool shows needs such a day too, or the mismatch on his papers whose declaration brings the
// button (a scripted creator gives him only the mismatch it names).
struct ToolNeed {
    const char* kind;      // the rule asset's kind, or the scripted person's discrepancy
    const char* firstDay;  // the day-manager record of the tool's first day
    BoothToolButton button;
    const char* group;  // the country the rule names, or null: every foreigner
};

// Whether a scripted creator's own mismatch, once declared, brings the tool's button.
bool MismatchBringsTheButton(const Json& creator, BoothToolButton button) {
    const Json& mismatch = Field(creator, "_trivialDiscrepancyType");
    if (!mismatch.is_string()) return false;
    const std::string kind = mismatch.get<std::string>();
    return button == BoothToolButton::BodyScanner ? kind.rfind("Weight", 0) == 0 : kind.rfind("Name", 0) == 0;
}

constexpr ToolNeed kRuleNeeds[] = {
    {"AllBostianFingerPrint", "DayNumberFingerprintActivated", BoothToolButton::Fingerprint, "Bost"},
    {"ScanAllDenberianRegulation", "DayNumberXraySystemActivated", BoothToolButton::BodyScanner, "Denber"},
    {"ScanAllForeignerRegulation", "DayNumberXraySystemActivated", BoothToolButton::BodyScanner, nullptr}};

constexpr ToolNeed kDiscrepancyNeeds[] = {
    {"NameAndFingerprint", "DayNumberFingerprintActivated", BoothToolButton::Fingerprint, nullptr},
    {"WeightAndXRay", "DayNumberXraySystemActivated", BoothToolButton::BodyScanner, nullptr}};

const char* ToolName(BoothToolButton button) {
    return button == BoothToolButton::Fingerprint ? "fingerprint" : "body scanner";
}

// The base story's day indices (0-based) on which every one of `countries` is shown the tool's button.
std::vector<int> DaysTheButtonComes(BoothToolButton button, const std::vector<std::string>& countries,
                                    int dayCount) {
    const std::string home = EnumName(Countries::InternalCountryName::Alanan);
    std::vector<int> days;
    for (int d = 0; d < dayCount; ++d)
        if (!countries.empty() &&
            std::all_of(countries.begin(), countries.end(), [&](const std::string& country) {
                return FirstDaysShowToolButton(button, d, country, home);
            }))
            days.push_back(d);
    return days;
}

std::vector<std::string> GroupCountries(const char* group) {
    if (group) return {group};
    std::vector<std::string> all;
    for (Countries::ForeignCountriesName c : EnumValues<Countries::ForeignCountriesName>())
        all.push_back(EnumName(c));
    return all;
}

// The countries a scripted person's creator may give him: its country, or every foreigner when drawn.
std::vector<std::string> CreatorCountries(const Json& creator) {
    if (creator.value("_hasRandomCitizenType", true) || creator.value("_hasRandomForeignCountry", true) ||
        !Field(creator, "_countryName").is_string())
        return GroupCountries(nullptr);
    return {Field(creator, "_countryName").get<std::string>()};
}

void DayRulesAskOnlyForToolsTheBoothHas(StoryContent& content, Findings& findings) {
    const Json* manager = content.Component("prefabs/booth/BoothDayManager", "MyGameManager");
    for (const std::string story : StoryContent::Stories) {
        const Json* days = DayScripts(content, story);
        const Json* tools = manager
                                ? StoryContent::StoryEntry(
                                      &Field(*manager, "_storyFunctionalitiesDayNumberActivations"), story)
                                : nullptr;
        if (!days || !tools) continue;
        const bool buttonsByDay = story == EnumName(MainStoryName::Ristova);
        const int dayCount = static_cast<int>(days->size()) + 1;
        // One tool need met or not on a day; `what` names the rule or the person for the finding.
        auto check = [&](const ToolNeed& need, const std::vector<std::string>& countries, int index,
                         const std::string& where, const std::string& what, bool declaredMismatchBrings) {
            const Json* first = content.Follow(Field(*tools, need.firstDay));
            const int from =
                first && Field(*first, "Value").is_number_integer() ? Field(*first, "Value").get<int>() : -1;
            if (from < 0 || index < from) {
                findings.push_back(
                    fmt::format("{}: {} asks for the tool of {}, which the booth has only from "
                                "day index {}",
                                where, what, need.firstDay, from));
                return;
            }
            if (!buttonsByDay || declaredMismatchBrings) return;
            const std::vector<int> offered = DaysTheButtonComes(need.button, countries, dayCount);
            if (std::find(offered.begin(), offered.end(), index) == offered.end())
                findings.push_back(fmt::format(
                    "{}: {} needs the {} for {}, but the booth brings that button to them only on day "
                    "indices [{}], not on {}",
                    where, what, ToolName(need.button), fmt::join(countries, ", "), fmt::join(offered, ", "),
                    index));
        };
        for (const Json& day : *days) {
            const std::string name =
                Field(day, "Day").is_string() ? Field(day, "Day").get<std::string>() : "";
            if (name.rfind("Day", 0) != 0) continue;
            const int index = std::stoi(name.substr(3)) - 1;
            const std::string where = fmt::format("data/booth/days/{}: {}", story, name);
            const Json* rules = content.Follow(Field(day, "DailyRegulationSystem"));
            for (const Json& ref : rules ? Field(*rules, "regulations") : Json()) {
                const Json* rule = content.Follow(ref);
                for (const ToolNeed& need : kRuleNeeds)
                    if (rule && Field(*rule, "$asset") == need.kind)
                        check(need, GroupCountries(need.group), index, where + ": DailyRegulationSystem",
                              fmt::format("{} ({})", Field(ref, "$ref").get<std::string>(), need.kind),
                              false);
            }
            for (const Json& row : Field(day, "List")) {
                if (row.value("IsRandomPerson", true)) continue;
                const Json* creator = content.Follow(Field(row, "EntrantCreator"));
                if (!creator) continue;
                for (const ToolNeed& need : kDiscrepancyNeeds)
                    if (Field(*creator, "_discrepancyType") == need.kind)
                        check(need, CreatorCountries(*creator), index, where + ": List",
                              fmt::format("{} ({} {}, no mismatch that brings the button)",
                                          Field(Field(row, "EntrantCreator"), "$ref").dump(),
                                          Field(*creator, "_name").dump(), need.kind),
                              MismatchBringsTheButton(*creator, need.button));
            }
        }
    }
}

const StoryContentRule kGeneralRules[] = {
    {"CalendarDaysAreScripted", CalendarDaysAreScripted},
    {"CalendarDaysAskForPapers", CalendarDaysAskForPapers},
    {"CalendarDaysHaveANewspaperAndALetter", CalendarDaysHaveANewspaperAndALetter},
    {"DayReferencesResolve", DayReferencesResolve},
    {"DayTextsResolveInEveryLanguage", DayTextsResolveInEveryLanguage},
    {"StoryDialogTitlesResolveInEveryLanguage", StoryDialogTitlesResolveInEveryLanguage},
    {"VirusChatLinesAreMarked", VirusChatLinesAreMarked},
    {"TaskNamesAreUniquePerStory", TaskNamesAreUniquePerStory},
    {"TasksNamedExist", TasksNamedExist},
    {"MultiTaskCheckersCoverEveryPattern", MultiTaskCheckersCoverEveryPattern},
    {"CheckedTasksHaveBothOutcomes", CheckedTasksHaveBothOutcomes},
    {"TheWarsEndEndsTheStory", TheWarsEndEndsTheStory},
    {"BoothBombsEndTheStory", BoothBombsEndTheStory},
    {"DayRulesAskOnlyForToolsTheBoothHas", DayRulesAskOnlyForToolsTheBoothHas},
};

TEST_P(StoryContentTest, Holds) {
    StoryContent content;
    Findings findings;
    GetParam().check(content, findings);
    for (const std::string& finding : findings) ADD_FAILURE() << finding;
}

std::string RuleName(const ::testing::TestParamInfo<StoryContentRule>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(General, StoryContentTest, ::testing::ValuesIn(kGeneralRules), RuleName);

// ---- Chapter rules -------------------------------------------------------------------------------------
// Each chapter's rules in a table of its own, instantiated under the chapter's name, e.g.
//   const StoryContentRule kSeaBorderRules[] = {{"EveryRowIsAShip", EveryRowIsAShip}, ...};
//   INSTANTIATE_TEST_SUITE_P(StraitofKelvora, StoryContentTest, ::testing::ValuesIn(kSeaBorderRules),
//   RuleName);

}  // namespace
}  // namespace vk::test
