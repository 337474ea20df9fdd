#pragma once
// The entrant who hands the inspector things: during his first conversation, at a set line (or when the
// talk is cut short), every listed item goes on the counter, once. The visit goes on when the talk ends.

#include <string>
#include <vector>

#include "booth/EntrantInteraction.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class ItemDeliveryInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    ItemDeliveryInteraction() = default;
    ItemDeliveryInteraction(const ItemDeliveryInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    // The designers' picker for the item names.
    std::vector<std::string> GetAllItemUniqueNames() const {
        return ItemNamesForPicker(_mainStoryNameEditorUse);
    }
    // Every non-empty listed name on the counter, in list order; once per enabling.
    void DeliverItems();

protected:
    void OnEnable() override { _isDelivered = false; }

private:
    std::vector<std::string> _itemNameList;
    int _messageIdxToSpawnItems = 0;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

    RunTime<bool> _isDelivered;
    RunTime<bool> _finished;
};

}  // namespace vk
