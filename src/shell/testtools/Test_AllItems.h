#pragma once
// Development scene tool for the desk items: "Add" or "Remove" opens the list of the virus chapter's desk
// items as buttons; a click adds one item of that name on the counter side, or takes the first desk item of
// that name away, and closes the list. "^" and "v" scroll the list by a step.

#include <string>
#include <vector>

#include "desk/InventoryManager.h"
#include "desk/ItemFactory.h"
#include "engine/reflect/Reflectable.h"
#include "shell/testtools/GuiTestTool.h"

namespace vk {

class Test_AllItems : public GuiTestTool {
    VK_REFLECTABLE;

public:
    enum class ItemAction { Add = 0, Remove = 1 };

    static constexpr const char* AddLabel = "Add";
    static constexpr const char* RemoveLabel = "Remove";
    static constexpr const char* UpLabel = "^";
    static constexpr const char* DownLabel = "v";

    // The names the list offers, in the chapter's order.
    std::vector<std::string> ItemNames() const;
    void OpenList(ItemAction action);
    // Adds or removes one item of that name, as the open list asks, and closes the list.
    void ItemClicked(const std::string& itemName);
    void Scroll(int steps);

    bool IsListOpen() const { return _isListOpen; }
    ItemAction CurrentAction() const { return _action; }
    int FirstShown() const { return _firstShown; }

protected:
    void Update() override;

private:
    Ref<InventoryManager> _inventoryManager;
    Ref<ItemFactory> _itemFactory;
    int _scrollStep = 1;    // items per press of "^" or "v"
    int _visibleCount = 8;  // item buttons shown at once

    bool _isListOpen = false;
    ItemAction _action = ItemAction::Add;
    int _firstShown = 0;
};

}  // namespace vk
