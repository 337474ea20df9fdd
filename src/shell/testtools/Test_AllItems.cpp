/*
 * Draws the two action buttons each frame and, while the list is open, a window of item names
 * starting at _firstShown. OpenList() stores the action; the next click on a name goes to
 * ItemClicked(), which carries that action out on the inventory and closes the list. Names are
 * read afresh from the factory, so the tool keeps no copy between frames.
 */
#include "shell/testtools/Test_AllItems.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/testtools/ResizeGUI.h"

namespace vk {

VK_TYPE(Test_AllItems, GuiTestTool, _inventoryManager, _itemFactory, _scrollStep, _visibleCount);
VK_ENUM(Test_AllItems::ItemAction, Add, Remove);

std::vector<std::string> Test_AllItems::ItemNames() const {
    std::vector<std::string> names;
    const ItemFactory* factory = _itemFactory.Get();
    const ItemTemplateList* list = factory ? factory->GetTessuqeVirusItemTemplateList() : nullptr;
    if (list)
        for (const ItemGroupData& item : list->List) names.push_back(item.ItemName);
    return names;
}

// _firstShown is kept, so the list reopens where it was last scrolled.
void Test_AllItems::OpenList(ItemAction action) {
    _action = action;
    _isListOpen = true;
}

void Test_AllItems::Scroll(int steps) {
    const int count = static_cast<int>(ItemNames().size());
    // The last start that still fills the window: 20 items with 8 shown give 12, so a scroll from
    // 11 by 3 stops at 12; 5 items give 0. The max with 1 covers zero or negative scene values.
    const int last = std::max(0, count - std::max(_visibleCount, 1));
    _firstShown = std::clamp(_firstShown + steps * std::max(_scrollStep, 1), 0, last);
}

void Test_AllItems::ItemClicked(const std::string& itemName) {
    // Closed first, so the list also closes when the action fails.
    _isListOpen = false;
    InventoryManager* inventory = _inventoryManager.Get();
    if (!inventory) {
        Log::Error("Test_AllItems on '{}' has no desk inventory", gameObject().name());
        return;
    }
    if (_action == ItemAction::Add) {
        // Only std::invalid_argument is caught and logged; other exceptions leave this method.
        try {
            inventory->AddItem(itemName, /*isOnSmallDesk=*/true);
        } catch (const std::invalid_argument& e) {
            Log::Error("Test_AllItems could not add '{}': {}", itemName, e.what());
        }
    } else if (!inventory->RemoveItemByName(itemName)) {
        Log::Warning("Test_AllItems: no desk item named '{}' to remove", itemName);
    }
}

void Test_AllItems::Update() {
    DebugGui* gui = Gui();
    if (!gui) return;
    if (gui->Button(ResizeGUI("lt", 40, 40, 300, 110), AddLabel)) OpenList(ItemAction::Add);
    if (gui->Button(ResizeGUI("lt", 360, 40, 300, 110), RemoveLabel)) OpenList(ItemAction::Remove);
    if (!_isListOpen) return;

    if (gui->Button(ResizeGUI("lt", 680, 170, 120, 110), UpLabel)) Scroll(-1);
    // Level with the last row: for 8 rows, 170 + 120 * 7 = 1010.
    if (gui->Button(ResizeGUI("lt", 680, 170 + 120 * (std::max(_visibleCount, 1) - 1), 120, 110), DownLabel))
        Scroll(1);
    const std::vector<std::string> names = ItemNames();
    const int end = std::min(static_cast<int>(names.size()), _firstShown + std::max(_visibleCount, 1));
    for (int i = _firstShown; i < end; ++i) {
        const Rect at = ResizeGUI("lt", 40, 170 + 120.0f * static_cast<float>(i - _firstShown), 620, 110);
        if (gui->Button(at, names[static_cast<std::size_t>(i)])) {
            ItemClicked(names[static_cast<std::size_t>(i)]);
            break;  // the list is closed: its other buttons are not asked for this frame
        }
    }
}

}  // namespace vk
