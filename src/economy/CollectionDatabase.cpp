/*
 * Reads and extends the collected names, stored as a JSON object with one "_list" array. Each
 * update loads the list, adds what is new and writes the whole list back. No copy is kept in
 * between, so the preference store is the only place that holds the state.
 */
#include "economy/CollectionDatabase.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

bool CollectionDatabase::CollectionListSaveData::Contains(const std::string& name) const {
    return std::find(_list.begin(), _list.end(), name) != _list.end();
}

bool CollectionDatabase::CollectionListSaveData::TryAddCollection(const std::string& name, int dayNumber) {
    if (Contains(name)) return false;
    _list.push_back(name);
    const GameConfig* config = GameConfig::GetInstance();
    // In test mode the name is still added, but nothing is reported.
    if (config && config->IsTestMode) return true;
    // Days count from 0 here and from 1 in the report: day 0 is sent as 1.
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>())
        analytics->DesignAnalyticsLogDesignEvent("Collection" + name, static_cast<float>(dayNumber + 1));
    return true;
}

CollectionDatabase::CollectionListSaveData CollectionDatabase::LoadAllCollections() const {
    CollectionListSaveData data;
    if (!Preferences::HasKey(CollectionKey)) return data;
    // The last argument turns exceptions off; broken text gives a discarded value, which the
    // object test below rejects.
    nlohmann::json stored = nlohmann::json::parse(Preferences::GetString(CollectionKey), nullptr, false);
    if (!stored.is_object() || !stored.contains("_list") || !stored["_list"].is_array()) {
        Log::Error("[Collections] the collected list under \"{}\" is unreadable; it reads as empty",
                   CollectionKey);
        return data;
    }
    // One bad entry is logged and skipped, and the other names are kept.
    for (const nlohmann::json& name : stored["_list"]) {
        if (name.is_string())
            data._list.push_back(name.get<std::string>());
        else
            Log::Error("[Collections] the collected list holds a value that is no name: {}", name.dump());
    }
    return data;
}

void CollectionDatabase::TryUpdateCollection(const std::string& collectionName) {
    TryUpdateCollection(std::vector<std::string>{collectionName});
}

void CollectionDatabase::TryUpdateCollection(const std::vector<std::string>& collectionNames) {
    CollectionListSaveData data = LoadAllCollections();
    int day = _dayNumber ? _dayNumber->Value : 0;
    // A name given twice is stored once, since each call checks the list as it has grown so far.
    // Without a day variable, new names are reported with day 0.
    for (const std::string& name : collectionNames) data.TryAddCollection(name, day);
    nlohmann::json stored = {{"_list", data._list}};
    Preferences::SetString(CollectionKey, stored.dump());
    Preferences::Save();
}

VK_TYPE(CollectionDatabase, ICollectionDatabase, _dayNumber);

}  // namespace vk
