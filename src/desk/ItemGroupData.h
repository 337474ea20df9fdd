#pragma once
// One desk item, or one item template. A template names the prefabs of its two forms; an item on the desk
// holds the two forms made from them: the small counter form ("closed" in its name) and the large desk form
// ("opened"). The collection screen reads the display name, its key and the picture of collection templates.

#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace vk {

struct ItemGroupData {
    bool IsCollection = false;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    std::string ItemName;
    std::string DisplayName;
    std::string DisplayNameKey;
    std::string Sprite;  // sprite id ("sprites/desk#coin")
    // Templates (designer data): the prefabs of the counter form and the desk form.
    Ref<Prefab> SmallItemTemplate;
    Ref<Prefab> ItemTemplate;
    // A created item: its counter form and its desk form.
    Ref<GameObject> SmallItemObj;
    Ref<GameObject> ItemObj;

    // The names the designer may pick: collection names for a collection template, else the story's items.
    std::vector<std::string> GetAllItemOrCollectionUniqueNames() const;
    void OnItemGroupDataValueChanged() const;
};

struct ItemTemplateList {
    std::vector<ItemGroupData> List;

    // The first template of that name, or null.
    const ItemGroupData* Find(const std::string& itemName) const;
};

struct StoryItemTemplateList {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    ItemTemplateList List;
};

}  // namespace vk
