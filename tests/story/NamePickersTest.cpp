// The designers' name pickers of the entrant components that name items or tasks: each offers the names of
// the story its component is scoped to; every name the entrant templates in resources/ set is one the picker
// of its component offers, and a name none offers is reported with its template, kind and name.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "booth/ItemDeliveryInteraction.h"
#include "booth/ItemReceivingInteraction.h"
#include "booth/PlayingNineMensMorrisInteraction.h"
#include "booth/RemoveItemsExitAction.h"
#include "booth/TalkingInteraction.h"
#include "core/StringListContainer.h"
#include "engine/assets/PrefabBuilder.h"
#include "story/ItemReceivingWithConditionalConversationInteraction.h"
#include "story/MultiTaskChecker.h"
#include "story/OptionTaskActivator.h"
#include "story/TalkingWithConditionalConversationInteraction.h"
#include "story/TaskAssignmentInteraction.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using Names = std::vector<std::string>;
using Picker = std::function<Names(GameObject&)>;

// Makes a picker that asks the component of type T on the object it is given. T may differ from
// the name in the prefab: ToyDealerExitAction is asked through RemoveItemsExitAction. The
// component is not checked for null, so the object must be built from the matching kind.
template <typename T>
Picker ItemsOf() {
    return [](GameObject& o) { return o.GetComponent<T>()->GetAllItemUniqueNames(); };
}
// The same for task names.
template <typename T>
Picker TasksOf() {
    return [](GameObject& o) { return o.GetComponent<T>()->GetAllTaskUniqueNames(); };
}

// The pickers of one component kind. An empty std::function tests as false and throws when called,
// so both users of a Kind test the picker first.
struct Kind {
    Picker items;  // empty: the kind names no items
    Picker tasks;  // empty: the kind names no tasks
};

// Keyed by the "$type" that the prefab files use. CheckTemplate skips a component whose type is
// not here, so a new component that names items or tasks is not checked until it has an entry.
const std::map<std::string, Kind>& Kinds() {
    static const std::map<std::string, Kind> kinds = {
        {"TalkingInteraction", {ItemsOf<TalkingInteraction>(), {}}},
        {"TalkingWithConditionalConversationInteraction",
         {ItemsOf<TalkingWithConditionalConversationInteraction>(),
          TasksOf<TalkingWithConditionalConversationInteraction>()}},
        {"ItemDeliveryInteraction", {ItemsOf<ItemDeliveryInteraction>(), {}}},
        {"ItemReceivingInteraction", {ItemsOf<ItemReceivingInteraction>(), {}}},
        {"ItemReceivingWithConditionalConversationInteraction",
         {ItemsOf<ItemReceivingWithConditionalConversationInteraction>(),
          TasksOf<ItemReceivingWithConditionalConversationInteraction>()}},
        {"TaskAssignmentInteraction", {{}, TasksOf<TaskAssignmentInteraction>()}},
        {"PlayingNineMensMorrisInteraction", {ItemsOf<PlayingNineMensMorrisInteraction>(), {}}},
        {"RemoveItemsExitAction", {ItemsOf<RemoveItemsExitAction>(), {}}},
        {"ToyDealerExitAction", {ItemsOf<RemoveItemsExitAction>(), {}}},
        {"MultiTaskChecker", {{}, TasksOf<MultiTaskChecker>()}},
        {"OptionTaskActivator", {{}, TasksOf<OptionTaskActivator>()}},
    };
    return kinds;
}

// The item and task names a template's component sets, by the fields that hold them.
Names NamesIn(const nlohmann::json& component, const std::vector<const char*>& fields) {
    // A field may hold one string or a list of strings; absent fields are passed over. Empty
    // strings are dropped at the end, since they name nothing, and duplicates stay.
    Names out;
    for (const char* field : fields) {
        if (!component.contains(field)) continue;
        const nlohmann::json& value = component[field];
        if (value.is_string()) out.push_back(value.get<std::string>());
        if (value.is_array())
            for (const auto& v : value)
                if (v.is_string()) out.push_back(v.get<std::string>());
    }
    out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
    return out;
}

// Compares names with pickers in two ways: against the catalogue, to show that a picker follows
// its component's story, and against the names that templates set. Both build a real component
// with Build, so the scoped picker itself gives the answer.
class NamePickersTest : public EngineTest {
protected:
    // A one-component object of that kind, scoped to `story` as the designers set it.
    GameObject* Build(const std::string& type, const std::string& story) {
        // The depth of the braces matters: the extra pair around the component makes "Components"
        // a list with one object in it, not an object.
        const nlohmann::json doc = {
            {"$prefab", "Picker"},
            {"Root",
             {{"Name", "Picker"}, {"Components", {{{"$type", type}, {"_mainStoryNameEditorUse", story}}}}}}};
        std::vector<std::string> errors;
        GameObject* built = PrefabBuilder::BuildPrefab(doc, "memory", nullptr, &errors);
        // A build error fails the test but does not stop it, so the callers check the returned
        // object for null themselves.
        EXPECT_TRUE(errors.empty()) << type << ": " << (errors.empty() ? "" : errors.front());
        return built;
    }

    // Filled across calls: one Check is passed through all the templates of a test, so a single
    // failure can list all the wrong names.
    struct Check {
        Names wrong;    // "<where> <kind>: the item|task \"<name>\"", one per name no picker offers
        int named = 0;  // the non-empty names looked at
    };

    // Looks at every item and task name the components of a template's objects set against the picker of
    // the component's kind, scoped as the component is.
    void CheckTemplate(const nlohmann::json& doc, const std::string& where, Check& check) {
        // These point into `doc`, so it must outlive the loop and stay unchanged.
        std::vector<const nlohmann::json*> objects;
        // A std::function, because the lambda has to call itself by name. A parent is added before
        // its children, which sets the order of the reported names.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& object) {
            objects.push_back(&object);
            if (object.contains("Children"))
                for (const auto& child : object["Children"]) walk(child);
        };
        if (doc.contains("Root")) walk(doc["Root"]);
        for (const nlohmann::json* object : objects) {
            if (!object->contains("Components")) continue;
            for (const nlohmann::json& component : (*object)["Components"]) {
                const auto kind = Kinds().find(component.value("$type", std::string()));
                if (kind == Kinds().end()) continue;
                // A component that sets no story is checked as a Ristova one.
                GameObject* built = Build(kind->first, component.value("_mainStoryNameEditorUse", "Ristova"));
                ASSERT_NE(built, nullptr);
                const std::string at = where + " " + kind->first;
                // Does nothing when the component sets no names, so a missing picker fails just
                // where there are names to check. That assertion leaves this lambda alone, and the
                // other sort of name is still looked at.
                const auto look = [&](const Picker& picker, const Names& names, const char* what) {
                    if (names.empty()) return;
                    ASSERT_TRUE(picker) << at << " sets " << what << " names but has no picker for them";
                    const Names offered = picker(*built);
                    for (const std::string& name : names) {
                        // Counted before the lookup, so good names count as well as wrong ones.
                        ++check.named;
                        if (std::find(offered.begin(), offered.end(), name) == offered.end())
                            check.wrong.push_back(at + ": the " + what + " \"" + name + "\"");
                    }
                };
                // Names are seen only in the fields listed here and in the task call below; a
                // component that keeps its names in another field needs that field added.
                look(kind->second.items,
                     NamesIn(component, {"_itemName", "item_name", "_itemNameList", "_itemListTaskSuccess",
                                         "_itemListTaskFailed"}),
                     "item");
                look(kind->second.tasks, NamesIn(component, {"_taskName", "_taskNameList", "_taskList"}),
                     "task");
            }
        }
    }
};

TEST_F(NamePickersTest, EachPickerOffersTheNamesOfItsComponentsStory) {
    const StringListContainer* catalogue = StringListContainer::GetInstance();
    ASSERT_NE(catalogue, nullptr);
    // If the catalogue were empty for Ristova, an empty picker would equal it and the comparisons
    // below would prove nothing.
    ASSERT_FALSE(catalogue->GetAllItemUniqueNames(MainStoryName::Ristova).empty());
    ASSERT_FALSE(catalogue->GetAllTaskUniqueNames(MainStoryName::Ristova).empty());
    for (const auto& [type, kind] : Kinds()) {
        for (MainStoryName story : {MainStoryName::Ristova, MainStoryName::Casual}) {
            // The prefab holds the story as text, so it is spelt out here beside the enum value
            // that the catalogue takes.
            const std::string scope = story == MainStoryName::Ristova ? "Ristova" : "Casual";
            GameObject* built = Build(type, scope);
            ASSERT_NE(built, nullptr) << type;
            if (kind.items) {
                // Compares whole lists, so the order of the names counts too.
                EXPECT_EQ(kind.items(*built), catalogue->GetAllItemUniqueNames(story))
                    << type << " " << scope;
            }
            if (kind.tasks) {
                EXPECT_EQ(kind.tasks(*built), catalogue->GetAllTaskUniqueNames(story))
                    << type << " " << scope;
            }
        }
    }
}

TEST_F(NamePickersTest, EveryNameTheEntrantTemplatesSetIsOneItsPickerOffers) {
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(VK_SOURCE_DIR) / "resources" / "prefabs";
    Check check;
    // Looks at the files directly in these two folders, not in folders below them. A folder that
    // does not exist makes the iterator throw, which fails the test.
    for (const fs::path& folder : {resources / "booth" / "entrants", resources / "minigames"})
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // The last argument turns parse exceptions off: bad JSON comes back as a discarded
            // value, and the next line reports it with the file's path.
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(doc.is_discarded()) << entry.path();
            CheckTemplate(doc, entry.path().filename().string(), check);
        }
    EXPECT_TRUE(check.wrong.empty()) << ::testing::PrintToString(check.wrong);
    // Keeps the test from passing because nothing was looked at, for example after the name fields
    // were renamed in the templates.
    EXPECT_GT(check.named, 0) << "no template names an item or a task: the walk found nothing";
}

TEST_F(NamePickersTest, ANameNoPickerOffersIsReported) {
    // A designer's slips: a misspelt item, a task the story lacks, and a good name under a story without
    // items, on a child object.
    const nlohmann::json doc = nlohmann::json::parse(R"({
        "$prefab": "Slips",
        "Root": {
            "Name": "Slips",
            "Components": [
                {"$type": "TalkingInteraction", "_itemName": "Moneyy100"},
                {"$type": "TaskAssignmentInteraction", "_taskNameList": ["T2", "T_missing", ""]},
                {"$type": "ItemDeliveryInteraction", "_itemNameList": ["Parcel", "Juice"]}
            ],
            "Children": [{"Name": "Hand", "Components": [
                {"$type": "RemoveItemsExitAction", "_mainStoryNameEditorUse": "Casual", "item_name": "Parcel"}
            ]}]
        }
    })");
    Check check;
    CheckTemplate(doc, "Slips", check);
    // The root's components come first and the child's last. T2, Parcel and Juice pass under
    // Ristova, the default story, while the same Parcel is wrong under Casual.
    EXPECT_EQ(check.wrong, (Names{"Slips TalkingInteraction: the item \"Moneyy100\"",
                                  "Slips TaskAssignmentInteraction: the task \"T_missing\"",
                                  "Slips RemoveItemsExitAction: the item \"Parcel\""}));
    // Moneyy100, T2, T_missing, Parcel, Juice and the child's Parcel make six; the empty task name
    // is not counted.
    EXPECT_EQ(check.named, 6);
}

}  // namespace
}  // namespace vk::test
