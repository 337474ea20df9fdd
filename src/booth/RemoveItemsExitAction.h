#pragma once
// The exit of an entrant who takes something of his back: the first desk item of that name leaves the desk
// (nothing when none lies there). ToyDealerExitAction does the same for the toy seller.

#include <functional>
#include <string>
#include <vector>

#include "booth/ExitAction.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class RemoveItemsExitAction : public ExitAction {
    VK_REFLECTABLE;

public:
    RemoveItemsExitAction() = default;
    RemoveItemsExitAction(const RemoveItemsExitAction&) = default;

    void Act(GameObject* sender, std::function<void()> completedCallback) override;
    // The designers' picker for the item names.
    std::vector<std::string> GetAllItemUniqueNames() const {
        return ItemNamesForPicker(_mainStoryNameEditorUse);
    }

    std::string item_name;

private:
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
};

class ToyDealerExitAction : public RemoveItemsExitAction {
public:
    ToyDealerExitAction() = default;
    ToyDealerExitAction(const ToyDealerExitAction&) = default;
};

// Takes the first desk item of that name off the desk; false when there is none or no desk.
bool RemoveDeskItemByName(const std::string& itemName);

}  // namespace vk
