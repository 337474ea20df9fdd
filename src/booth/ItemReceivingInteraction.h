#pragma once
// The entrant who wants things from the inspector: he talks first, then waits for the listed items to be
// dropped on him (all of them, or the first one, by the receive type). Each wanted item leaves the desk as it
// comes; the last one raises the received-item channel, the after-receiving talk plays and the visit goes
// on. Configured so, the end of his first talk may end his waiting. He may keep the declaration panel
// closed while he waits; it opens again at his finish, and in any case when he leaves. The desk hands him
// items through ReceiveItem.

#include <string>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "booth/EntrantInteraction.h"
#include "booth/ReceiveType.h"
#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class GameObject;
class IDiscrepancyDeclarationActivator;

class ItemReceivingInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    ItemReceivingInteraction() = default;
    ItemReceivingInteraction(const ItemReceivingInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    // The designers' picker for the item names.
    std::vector<std::string> GetAllItemUniqueNames() const {
        return ItemNamesForPicker(_mainStoryNameEditorUse);
    }
    // Takes the item (its counter form) when it is one still wanted; otherwise nothing happens.
    virtual void ReceiveItem(GameObject* itemObj);

    ReceivingInteractionState State() const { return _state; }
    bool ItemReceived() const { return _itemReceived; }
    const std::vector<std::string>& WantedItems() const { return _itemNameList; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnFirstConversationEnded(bool interrupted);
    IDiscrepancyDeclarationActivator* DiscrepancyMenu();

    std::vector<std::string> _itemNameList;
    ReceiveType _receiveType = ReceiveType::All;
    bool _hasFirstConversation = true;
    bool _finishInteractionAfterFirstChat = false;
    bool _hasConversationAfterReceiving = true;
    bool _disableDiscrepancyMenuDuringInteraction = false;
    Ref<EntrantReceivedItemGameEvent> _receivedItemEvent;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

    RunTime<Ref<IDiscrepancyDeclarationActivator>> _discrepancyMenu;
    RunTime<ReceivingInteractionState, ReceivingInteractionState::None> _state;
    RunTime<bool> _itemReceived;
};

}  // namespace vk
