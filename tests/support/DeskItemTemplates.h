#pragma once
// Desk item templates made in a test: in-memory prefabs of both forms and an item factory over them, added to
// the engine's asset database under ids, so a desk built from data can be pointed at them.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "desk/ItemFactory.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"

namespace vk::test {

// A form prefab named "<name>_closed" or "<name>_opened", tagged draggable, with a collider and its item.
inline Prefab* AddFormPrefab(AssetDatabase& db, const std::string& name, bool closed, const std::string& type,
                             const std::string& persistence, int days = 0,
                             const nlohmann::json& extraComponents = nlohmann::json::array()) {
    std::string formName = name + (closed ? "_closed" : "_opened");
    nlohmann::json doc = {
        {"$prefab", formName},
        {"Root",
         {{"Name", formName},
          {"Tag", "draggable"},
          {"Components", nlohmann::json::array({{{"$type", "BoxCollider2D"}, {"_size", {1, 1}}},
                                                {{"$type", "ItemComponent"},
                                                 {"ItemName", name},
                                                 {"Type", type},
                                                 {"PersistentType", persistence},
                                                 {"ExpirationDurationInDays", days}}})}}}};
    for (const auto& c : extraComponents) doc["Root"]["Components"].push_back(c);
    auto prefab = std::make_unique<Prefab>();
    prefab->SetDocument(doc, "prefabs/test/" + formName);
    return &db.Add(std::move(prefab), "prefabs/test/" + formName);
}

// `counterComponents` go on the counter form (the hand-over kinds sit there).
inline ItemGroupData AddTemplate(AssetDatabase& db, const std::string& name, const std::string& type,
                                 const std::string& persistence, int days = 0,
                                 const nlohmann::json& counterComponents = nlohmann::json::array()) {
    ItemGroupData t;
    t.ItemName = name;
    t.SmallItemTemplate = AddFormPrefab(db, name, true, type, persistence, days, counterComponents);
    t.ItemTemplate = AddFormPrefab(db, name, false, type, persistence, days);
    return t;
}

}  // namespace vk::test
