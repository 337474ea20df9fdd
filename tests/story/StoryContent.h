#pragma once
// The shipped story content as the files in resources/ stand, for the content checker's rules: assets by
// id (each file read once), references followed, the calendar's day counts and the text tables of every
// story and language. A rule writes what it finds wrong as "<asset>: <field>: <what is wrong>".

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vk::test {

// A field of an object, or null (which iterates as empty) when it has none; never a copy.
inline const nlohmann::json& Field(const nlohmann::json& node, const std::string& key) {
    static const nlohmann::json none;
    if (!node.is_object()) return none;
    const auto it = node.find(key);
    return it == node.end() ? none : *it;
}

class StoryContent {
public:
    using Json = nlohmann::json;

    static constexpr const char* Stories[] = {"Ristova", "TessuqeVirus", "StraitofKelvora"};
    static constexpr const char* Languages[] = {"en", "ar", "de", "es", "fa", "fr",
                                                "id", "ja", "pl", "pt", "ru", "vi"};

    // resources/<id>.json; null when there is no such file or it is not JSON.
    const Json* Asset(const std::string& id) {
        if (auto it = _assets.find(id); it != _assets.end()) return it->second ? &*it->second : nullptr;
        std::optional<Json> json;
        std::ifstream in(Root() / (id + ".json"));
        if (in) {
            Json parsed = Json::parse(in, nullptr, false);
            if (!parsed.is_discarded()) json = std::move(parsed);
        }
        const auto& slot = _assets[id] = std::move(json);
        return slot ? &*slot : nullptr;
    }

    // The asset a {"$ref": id} value names, or null; `missing` hears an id that names no asset.
    const Json* Follow(const Json& ref, const std::function<void(const std::string&)>& missing = {}) {
        if (!ref.is_object() || !ref.contains("$ref") || !ref["$ref"].is_string()) return nullptr;
        const std::string id = ref["$ref"].get<std::string>();
        const Json* asset = Asset(id);
        if (!asset && missing) missing(id);
        return asset;
    }

    // The first component of that type anywhere in a prefab's tree.
    const Json* Component(const std::string& prefab, const std::string& type) {
        const Json* root = Asset(prefab);
        return root ? FindComponent(*root, type) : nullptr;
    }

    // The story's entry of a list of {"MainStoryName": story, ...} records.
    static const Json* StoryEntry(const Json* list, const std::string& story) {
        if (!list || !list->is_array()) return nullptr;
        for (const Json& entry : *list)
            if (entry.is_object() && entry.value("MainStoryName", Json()).is_string() &&
                entry["MainStoryName"] == story)
                return &entry;
        return nullptr;
    }

    // The calendar's day count of the story (the day selection's `_storyDaysCountList`); 0 without one.
    int CalendarDays(const std::string& story) {
        const Json* calendar = Component(CalendarPrefab, "StoryBranchController");
        const Json* entry = calendar ? StoryEntry(&Field(*calendar, "_storyDaysCountList"), story) : nullptr;
        return entry && Field(*entry, "Count").is_number_integer() ? Field(*entry, "Count").get<int>() : 0;
    }

    // The story's text table in a language: key -> text.
    const std::map<std::string, std::string>& Texts(const std::string& scope, const std::string& language) {
        const std::string id = scope + "_" + language;
        if (auto it = _texts.find(id); it != _texts.end()) return it->second;
        std::map<std::string, std::string>& table = _texts[id];
        if (const Json* file = Asset("localization/" + id))
            for (const Json& entry : file->value("LocalizationTexts", Json::array()))
                if (entry.value("Key", Json()).is_string() && entry.value("Text", Json()).is_string())
                    table[entry["Key"].get<std::string>()] = entry["Text"].get<std::string>();
        return table;
    }

    static std::filesystem::path Root() { return std::filesystem::path(VK_SOURCE_DIR) / "resources"; }

    static constexpr const char* CalendarPrefab = "prefabs/sections/DaySelectionSection";

private:
    static const Json* FindComponent(const Json& node, const std::string& type) {
        if (node.is_object()) {
            if (node.value("$type", Json()) == type) return &node;
            for (const auto& [key, value] : node.items())
                if (const Json* found = FindComponent(value, type)) return found;
        } else if (node.is_array()) {
            for (const Json& value : node)
                if (const Json* found = FindComponent(value, type)) return found;
        }
        return nullptr;
    }

    std::map<std::string, std::optional<Json>> _assets;
    std::map<std::string, std::map<std::string, std::string>> _texts;
};

// One rule of the checker: its name (a test of its own) and the check writing its findings.
struct StoryContentRule {
    const char* name;
    std::function<void(StoryContent&, std::vector<std::string>&)> check;
};

}  // namespace vk::test
