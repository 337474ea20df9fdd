/*
 * Carries out what a conversation causes besides its text: goods and money handed over, wired
 * events fired, and a yes/no dialog whose answer has effects of its own. Deliveries and events
 * raise a flag before they act, so a second call returns at once. Show marks the dialog as running
 * in ConversationSystem and opens it; a button press then leads to Answered, which clears that
 * mark, starts the follow-up conversation, raises the booth event and last applies the effects of
 * the chosen answer. Notes on the desk and the money accounts are kept separately, so code that
 * moves money changes both.
 */
#include "story/Conversation.h"

#include <algorithm>

#include "booth/BaseEntrantController.h"
#include "booth/MyGameManager.h"
#include "contracts/IDialogueBox.h"
#include "contracts/IPlayerAssetManager.h"
#include "core/ComponentUtility.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "desk/InventoryManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/ConversationSystem.h"
#include "story/TaskManager.h"

namespace vk {

VK_ENUM(DeliverType, Reward, Bribe, Gift);
// The once-flags (_isDelivered, _isInvoked, _isShown, EndingStarted) and HeadIdx are not
// registered here or below, so reflection sees the designer's data but not the running state.
VK_TYPE(ItemDelivery, ItemDelivery, MessageIdxToSpawnItems, _mainStoryNameEditorUse, ItemName, ItemCount);
VK_TYPE(CollectionDelivery, CollectionDelivery, MessageIdxToSpawnCollections, CollectionName,
        CollectionCount);
VK_TYPE(MoneyDelivery, MoneyDelivery, Type, MessageIdxToSpawnMoney, Value);
VK_TYPE(ReceivedEvent, ReceivedEvent, MessageIdxReceivedEvent, Event);
VK_TYPE(EndingStoryFromChat, EndingStoryFromChat, EndingType, WaitingTimeAfterChatFinished, EventSenderObj);
VK_TYPE(RequestPopupCommonEvents, RequestPopupCommonEvents, _mainStoryNameEditorUse, _removeAllMoneys,
        _RemoveMoneyValue, _addMoneyDelivery, _RemoveAllItemOnDesk, _exceptRemoveItemNames, _removeItemNames,
        _addItems);
VK_TYPE(RequestPopup, RequestPopup, _eventSenderObj, _mainStoryNameEditorUse, _uniqueTag, _requestTextKey,
        _rejectRequestTextKey, _acceptRequestTextKey, _activateATask, _taskName, _hasAcceptEvents,
        _acceptEvents, _hasRejectEvents, _rejectEvents, Option2AcceptConversation, Option1RejectConversation);
VK_TYPE(Conversation, Conversation, ConversationType, ConversationMessageList, HasAction, ItemDeliveryList,
        CollectionDeliveryList, MoneyDeliveryList, ReceivedEventList, HasRequestPopup, RequestPopup,
        HasEndingStory, EndingStoryFromChat);
VK_TYPE(FinalConversation, FinalConversation, ConversationType, ConversationMessageList);
VK_TYPE(ConversationList, ConversationList, ConversationType, ConversationMessageList);

namespace {

// The error is logged here, so callers need only test for null. MoneyDelivery still credits the
// account when this returns null.
InventoryManager* Inventory() {
    auto* inventory = InventoryManager::GetInstance();
    if (!inventory) Log::Error("[Chat] no desk inventory in the scene: the delivery is lost");
    return inventory;
}

// Puts `count` pieces of a named desk item on the counter; a name the desk does not know is logged and ends
// the delivery.
template <typename Add>
void HandOver(const char* what, const std::string& name, int count, Add add) {
    // Tested before the inventory is looked up, so an empty delivery in a scene without a desk
    // logs no error.
    if (count <= 0) return;
    InventoryManager* inventory = Inventory();
    if (!inventory) return;
    for (int i = 0; i < count; ++i) {
        // Only std::invalid_argument is caught; any other exception leaves Deliver. The name is
        // the same in each round, so stopping at the first failure gives one log line instead of
        // one per piece.
        try {
            add(*inventory, name);
        } catch (const std::invalid_argument& e) {
            Log::Error("[Chat] cannot hand over {} '{}': {}", what, name, e.what());
            return;
        }
    }
}

}  // namespace

// ---- Deliveries ----

void ItemDelivery::Deliver() {
    if (_isDelivered) return;
    // Set before the hand-over, so a delivery that finds no desk or an unknown name still counts
    // as done and is not tried again on a replay.
    _isDelivered = true;
    HandOver("item", ItemName, ItemCount,
             [](InventoryManager& inventory, const std::string& name) { inventory.AddItem(name, true); });
}

void CollectionDelivery::Deliver() {
    if (_isDelivered) return;
    _isDelivered = true;
    HandOver("collection item", CollectionName, CollectionCount,
             [](InventoryManager& inventory, const std::string& name) {
                 inventory.AddCollectionItem(name, true);
             });
}

void MoneyDelivery::Deliver() {
    if (_isDelivered) return;
    _isDelivered = true;
    if (Value <= 0) return;
    // The notes on the counter and the credited account are two records of the same money. A Bribe
    // of 50 calls AddMoney(50, true) and then ChangeBribesMoney(50); a missing desk does not stop
    // the credit.
    if (InventoryManager* inventory = Inventory()) inventory->AddMoney(Value, true);
    IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    if (!assets) {
        Log::Error("[Chat] no player assets in the scene: {} money is not credited", Value);
        return;
    }
    switch (Type) {
        case DeliverType::Reward:
            assets->ChangeRewardMoney(Value);
            break;
        case DeliverType::Bribe:
            assets->ChangeBribesMoney(Value);
            break;
        default:
            assets->ChangeGiftMoney(Value);
            break;
    }
}

void ReceivedEvent::InvokEvent() {
    if (_isInvoked) return;
    // Raised before the event fires, so a listener that leads back to this record cannot fire it a
    // second time.
    _isInvoked = true;
    Event.Invoke();
}

void RequestPopupCommonEvents::Invoke() {
    // Either service may be missing; the accounts and the desk are tested apart, so one is still
    // updated without the other. The removals have no once-flag, while the deliveries called below
    // keep their own.
    IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>();
    InventoryManager* inventory = InventoryManager::GetInstance();
    if (_removeAllMoneys) {
        Log::Info("_removeAllMoneys");
        if (assets) {
            // Each account is changed by its own negated balance, which brings it to zero.
            assets->ChangeBribesMoney(-assets->Bribes());
            assets->ChangeRewardMoney(-assets->RewardMoney());
            assets->ChangeGiftMoney(-assets->Gift());
        }
        if (inventory) {
            inventory->RemoveAllItemsByName(InventoryManager::Money10Name);
            inventory->RemoveAllItemsByName(InventoryManager::Money100Name);
        }
    } else if (_RemoveMoneyValue > 0) {
        if (assets) {
            // Never more than the day holds: bribes first, then rewards, then gifts, each down to zero.
            _RemoveMoneyValue =
                std::min(_RemoveMoneyValue, assets->Bribes() + assets->RewardMoney() + assets->Gift());
            // With 30 in bribes, 50 in rewards, 40 in gifts and 100 to remove, bribes give 30 and
            // leave 70, rewards give 50 and leave 20, and gifts give the last 20. The cap above
            // keeps that rest within the gifts.
            int left = _RemoveMoneyValue;
            const int fromBribes = std::clamp(assets->Bribes(), 0, left);
            assets->ChangeBribesMoney(-fromBribes);
            left -= fromBribes;
            const int fromRewards = std::clamp(assets->RewardMoney(), 0, left);
            assets->ChangeRewardMoney(-fromRewards);
            left -= fromRewards;
            assets->ChangeGiftMoney(-left);
        }
        if (inventory) {
            // Whole hundreds go as Money100 and the rest as Money10: 270 removes 2 and 7. A
            // remainder below ten removes no note. The amount read here is the one already capped
            // to the accounts, if they were found.
            inventory->RemoveItems(InventoryManager::Money100Name, _RemoveMoneyValue / 100);
            inventory->RemoveItems(InventoryManager::Money10Name, (_RemoveMoneyValue % 100) / 10);
        }
    }
    // Comes after the removal, so an answer that takes all money can still hand over new notes.
    // Those notes lie on the desk when ClearAll runs, so keeping them depends on the names in
    // _exceptRemoveItemNames.
    _addMoneyDelivery.Deliver();
    if (_RemoveAllItemOnDesk) {
        Log::Info("_RemoveAllItemOnDesk");
        if (inventory) inventory->ClearAll(_exceptRemoveItemNames);
    } else if (inventory) {
        for (const std::string& name : _removeItemNames) inventory->RemoveItemByName(name);
    }
    // Last, so that clearing the desk does not take the new items with it.
    for (ItemDelivery& item : _addItems) item.Deliver();
}

// ---- Request dialog ----

bool RequestPopup::Show() {
    // False is also returned below when the scene has no dialogue box; in both cases this call has
    // opened nothing that could be answered.
    if (_isShown) return false;
    _isShown = true;
    Log::Info("Show, ThereIsRunningRequestPopup = true");
    ConversationSystem* system = ConversationSystem::GetInstance();
    if (system) {
        // The two flags change together: running and undecided here, not running and decided once
        // answered or when no box is found. Resetting the decision keeps an earlier dialog's
        // answer from counting for this one.
        system->ThereIsRunningRequestPopup = true;
        system->PlayerMadeDecisionOnRequestPopup = false;
    }
    if (_activateATask && !_taskName.empty()) {
        GameObject* entrant = nullptr;
        // The entrant whose conversation ends in this dialog: its sender or the sender's parent.
        if (GameObject* sender = _eventSenderObj.Get()) {
            // If neither the sender nor its parents have a controller, entrant stays null and the
            // task is activated without one.
            auto* controller = sender->GetComponent<BaseEntrantController>();
            if (!controller)
                controller =
                    ComponentUtility::GetComponentInParents<BaseEntrantController>(sender->transform());
            if (controller) entrant = &controller->gameObject();
        }
        if (auto* tasks = TaskManager::GetInstance())
            tasks->ActivateTask(_taskName, entrant);
        else
            Log::Error("[Chat] no task manager in the scene: task '{}' is not activated", _taskName);
    }
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        // Nobody can answer: the conversation ends as if it had no dialog.
        Log::Error("[Chat] no dialogue box in the scene: the request dialog '{}' is not shown",
                   _requestTextKey);
        if (system) {
            system->ThereIsRunningRequestPopup = false;
            system->PlayerMadeDecisionOnRequestPopup = true;
        }
        return false;
    }
    const MainStoryName story = RunningMode::Current().StoryName;
    // The buttons may outlive this record (its entrant may leave while the dialog is open): they check first.
    std::weak_ptr<char> life = _life.Watch();
    // The lambda holds a bare this, so the token must be tested before any member is touched. A
    // press that comes too late is reported to ConversationSystem in place of Answered.
    auto answer = [this, life](bool accepted) {
        if (life.expired()) {
            if (ConversationSystem* s = ConversationSystem::GetInstance()) s->RequestPopupOwnerGone();
            return;
        }
        Answered(accepted);
    };
    box->Show(IDialogueBox::Title::RequestKey, _requestTextKey,
              {ButtonData(
                   _acceptRequestTextKey, [answer] { answer(true); }, story),
               ButtonData(
                   _rejectRequestTextKey, [answer] { answer(false); }, story)},
              story, story);
    return true;
}

void RequestPopup::AcceptPressed() {
    Answered(true);
}
void RequestPopup::RejectPressed() {
    Answered(false);
}

void RequestPopup::Answered(bool accepted) {
    if (accepted)
        Log::Info("Accept PressedAction 1");
    else
        Log::Info("Reject PressedAction 1");
    // Both the follow-up and the booth event can run code that removes this record, so the token
    // is taken before them and tested before the effects are read.
    std::weak_ptr<char> life = _life.Watch();
    // What the answer needs after the follow-up has started is taken first.
    const Ref<GameObject> sender = _eventSenderObj;
    RequestPopupBtnClickedEventData data;
    data.UniqueTag = _uniqueTag;
    // Accept is option 2 and reject is option 1, both in this event data and in the follow-up
    // chosen below.
    data.ChosenOptionType = accepted ? RequestPopupChooseOptionType::Option2_Accept
                                     : RequestPopupChooseOptionType::Option1_Reject;
    if (ConversationSystem* system = ConversationSystem::GetInstance()) {
        // Cleared before the follow-up starts: if that opens another dialog, its Show raises the
        // flag again, and clearing it afterwards would wipe out the new state.
        system->ThereIsRunningRequestPopup = false;
        system->PlayerMadeDecisionOnRequestPopup = true;
        system->InvokeConversationFinishedAction(accepted ? *Option2AcceptConversation
                                                          : *Option1RejectConversation);
    }
    if (auto* manager = MyGameManager::GetInstance(); manager && manager->RequestPopupBtnClickedGameEvent)
        manager->RequestPopupBtnClickedGameEvent->Raise(sender.Get(), data);
    // Up to here the event used only local copies; from here on members are read, so a record that
    // is gone has to stop.
    if (life.expired()) return;
    if (accepted)
        Log::Info("Accept PressedAction 2");
    else
        Log::Info("Reject PressedAction 2");
    if (accepted && _hasAcceptEvents) {
        Log::Info("_hasAcceptEvents");
        _acceptEvents.Invoke();
    } else if (!accepted && _hasRejectEvents) {
        Log::Info("_hasRejectEvents");
        _rejectEvents.Invoke();
    }
}

// ---- Conversation kinds and lists ----

std::vector<vk::ConversationType> Conversation::GetAllNoneFinalConversationType() {
    std::vector<vk::ConversationType> out;
    const EnumInfo* info = EnumRegistry::Instance().Find<vk::ConversationType>();
    // The types come from the enum registry, so a newly registered type shows up without a change
    // here; if the enum is not registered the list is empty.
    if (!info) return out;
    for (const auto& entry : info->entries) {
        const auto type = static_cast<vk::ConversationType>(entry.value);
        if (type != vk::ConversationType::FinalConversation &&
            type != vk::ConversationType::ApprovedFinallyHimselfChat &&
            type != vk::ConversationType::DeniedFinallyHimselfChat)
            out.push_back(type);
    }
    return out;
}

std::vector<ConversationType> FinalConversation::GetAllFinalConversationType() {
    // This list also decides, when player-story data is loaded, which talks count as exit talks.
    // FinallyHimselfChat is in it although the filter above does not leave that type out.
    return {ConversationType::FinalConversation, ConversationType::ApprovedFinallyHimselfChat,
            ConversationType::DeniedFinallyHimselfChat, ConversationType::FinallyHimselfChat};
}

void ConversationList::Shuffle() {
    // HeadIdx is not touched here, so it keeps its position while the lists around it change
    // order.
    ShuffleConversations(ConversationMessageList);
}

}  // namespace vk
