#pragma once
// Names a desk item on both of its forms (the small one on the counter and the large one on the desk) and
// holds its carry-over rule. A form may switch a few objects on and off whenever it is enabled.

#include <string>
#include <vector>

#include "contracts/ItemType.h"
#include "core/MainStoryName.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class ItemComponent : public Component {
    VK_REFLECTABLE;

public:
    ItemComponent() = default;
    ItemComponent(const ItemComponent&) = default;

    std::string ItemName;
    ItemType Type = ItemType::None;
    ::vk::PersistentType PersistentType = ::vk::PersistentType::None;
    int ExpirationDurationInDays = 0;

    int RemainingDays() const { return _remainingDays; }
    void SetRemainingDays(int remaingDays) { _remainingDays = remaingDays; }
    void ResetRemainingDays() { _remainingDays = ExpirationDurationInDays; }

    // The names the designer may pick for ItemName: collection names for a collection piece, else the
    // item names of the story the editor shows.
    std::vector<std::string> GetAllItemOrCollectionUniqueNames() const;

protected:
    void OnEnable() override;

    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
    bool _needChangingActivation = false;
    std::vector<Ref<GameObject>> _shouldActiveList;
    std::vector<Ref<GameObject>> _shouldDeactiveList;

private:
    int _remainingDays = 0;
};

}  // namespace vk
