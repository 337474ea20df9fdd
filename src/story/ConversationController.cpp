/*
 * Chooses the chat an entrant plays for a given type and acts on its progress. An entrant's own
 * record goes to ConversationSystem; without a record or its message list, the general chat plays
 * instead. ConversationController wraps the line report, so that deliveries, events and the story
 * ending follow the lines shown, while FinalConversationController passes the caller's callbacks
 * on unchanged. LoadDataYS in both classes appends player-story talks to their lists, filling
 * pooled assets through a running index that the caller owns and passes to each call.
 */
#include "story/ConversationController.h"

#include <algorithm>
#include <set>

#include "booth/ArrestSystem.h"
#include "booth/EntrantVerificationInteraction.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/ChatStoryEnding.h"
#include "story/ConversationSystem.h"

namespace vk {

VK_TYPE_NO_FIELDS(BaseConversationController, Component);
VK_TYPE(ConversationController, BaseConversationController, _conversationList);
VK_METHODS(ConversationController, ShowArrestButton);
VK_TYPE(FinalConversationController, BaseConversationController, _conversationList);

namespace {

// The general chat of that type, or, without a chat engine, finished at once.
void PlayGeneralChat(ConversationType type, ConversationFinishedAction completion, MessageShowedAction shown,
                     OptionSelectedAction option, bool canInterrupt, ConversationArgs args) {
    IConversationSystem::PlayOrFinish(type, std::move(completion), std::move(shown), std::move(option),
                                      canInterrupt, std::move(args));
}

}  // namespace

void ConversationController::Awake() {
    // Each controller that wakes replaces the one before, so _instance points to the latest.
    _instance = this;
}

Conversation* ConversationController::FindConversation(ConversationType conversationType) {
    // The first record of a type wins; a later one of the same type is not reached. The pointer
    // leads into the vector and holds only until _conversationList grows or is replaced.
    auto it = std::find_if(_conversationList.begin(), _conversationList.end(),
                           [&](const Conversation& c) { return c.ConversationType == conversationType; });
    return it == _conversationList.end() ? nullptr : &*it;
}

bool ConversationController::HasConversation(ConversationType conversationType) const {
    // A record counts here even without a message list, whereas StartConversation would play the
    // general chat for it.
    return std::any_of(_conversationList.begin(), _conversationList.end(),
                       [&](const Conversation& c) { return c.ConversationType == conversationType; });
}

void ConversationController::StartConversation(ConversationType conversationType,
                                               ConversationFinishedAction completionAction,
                                               MessageShowedAction conversationFinishedAction,
                                               OptionSelectedAction optionSelectedAction, bool canInterrupt,
                                               ConversationArgs args) {
    Conversation* own = FindConversation(conversationType);
    // A record without a message list is treated like no record: neither the delivery hook nor its
    // request dialog is passed on, so its items, events and ending do not act.
    if (!own || !own->ConversationMessageList) {
        PlayGeneralChat(conversationType, std::move(completionAction), std::move(conversationFinishedAction),
                        std::move(optionSelectedAction), canInterrupt, std::move(args));
        return;
    }
    auto* system = ConversationSystem::GetInstance();
    if (!system) {
        // With no chat engine the completion is called at once, so a caller waiting for the end
        // can go on. No line is reported, so nothing is handed over.
        if (completionAction) completionAction(true);
        return;
    }
    // The record is found again at every report: the entrant (and his records) may go while it plays.
    const Ref<ConversationController> self = this;
    // A position outlives a push_back that moves the records, which a pointer would not. It stays
    // right only while records are neither removed nor reordered during the chat.
    const auto index = static_cast<std::size_t>(own - _conversationList.data());
    MessageShowedAction shown = [self, index, hook = std::move(conversationFinishedAction)](bool interrupted,
                                                                                            int idx) {
        if (ConversationController* controller = self.Get();
            controller && index < controller->_conversationList.size())
            CustomMessageShowedAction(interrupted, idx, controller->_conversationList[index]);
        // Called after the record's own effects, so the caller's hook finds the deliveries for
        // this line already made. It also runs when the controller is gone.
        if (hook) hook(interrupted, idx);
    };
    // HasRequestPopup alone decides whether a dialog is passed; HasAction has no say in it. A null
    // pointer stands for a conversation without one.
    system->StartConversation(own->ConversationMessageList.Get(), conversationType,
                              std::move(completionAction), std::move(shown), std::move(optionSelectedAction),
                              canInterrupt, own->HasRequestPopup ? &own->RequestPopup : nullptr,
                              std::move(args));
}

void ConversationController::CustomMessageShowedAction(bool interrupted, int idx,
                                                       Conversation& conversation) {
    if (!conversation.HasAction) return;
    auto due = [&](int at) { return interrupted || idx == at; };
    for (ItemDelivery& item : conversation.ItemDeliveryList)
        if (due(item.MessageIdxToSpawnItems)) item.Deliver();
    for (CollectionDelivery& collection : conversation.CollectionDeliveryList)
        if (due(collection.MessageIdxToSpawnCollections)) collection.Deliver();
    for (MoneyDelivery& money : conversation.MoneyDeliveryList)
        if (due(money.MessageIdxToSpawnMoney)) money.Deliver();
    for (ReceivedEvent& received : conversation.ReceivedEventList)
        if (due(received.MessageIdxReceivedEvent)) received.InvokEvent();
    if (!conversation.HasEndingStory || !conversation.ConversationMessageList) return;
    const int lines = static_cast<int>(conversation.ConversationMessageList->List.size());
    // The ending looks only at idx, interrupted or not. With 5 lines the last index is 4, so
    // reports 0 to 3 return here, and an interruption starts the ending only if it reports 4 or
    // more.
    if (idx < lines - 1) return;
    // Stands above the EndingStarted test on purpose of order: each report that reaches the last
    // line sets the flag again, even when the ending is already under way.
    if (auto* system = ConversationSystem::GetInstance())
        system->EndingStoryIsRaisingSoIgnoreFinishAction = true;
    // The ending starts once, however many reports reach the last line (a skip after it was shown).
    if (conversation.EndingStarted) return;
    // Set before the host is looked up, so an ending without a host is logged once and not tried
    // again at the next report.
    conversation.EndingStarted = true;
    const EndingStoryFromChat& ending = conversation.EndingStoryFromChat;
    if (ChatStoryEnding* host = FindSceneService<ChatStoryEnding>())
        host->StartEnding(ending.EndingType, ending.WaitingTimeAfterChatFinished,
                          ending.EventSenderObj.Get());
    else
        Log::Error("[Chat] no story ending host in the scene: ending {} is lost",
                   static_cast<int>(ending.EndingType));
}

void ConversationController::ShowArrestButton() {
    if (auto* arrest = ArrestSystem::GetInstance())
        arrest->ActivateArrestButtonFromConversationController();
    else
        Log::Warning("[Chat] {}: this booth has no arrest button to show", DebugName());
}

// Looks at the list as it stands at this call, so a passport talk added later by LoadDataYS has no
// effect until OnEnable runs again. The flag is only ever set here, not cleared.
void ConversationController::OnEnable() {
    // An entrant who talks about putting his passport down again gets it put down again when rejected.
    if (HasConversation(ConversationType::PutPassportAgain) ||
        HasConversation(ConversationType::ApprovedAfterPutPassportAgain) ||
        HasConversation(ConversationType::RejectedAfterPutPassportAgain))
        if (auto* check = GetComponent<EntrantVerificationInteraction>())
            check->SetPutPassportAgainIfRejected(true);
}

namespace {

// FinalConversationController loads the types this accepts, and ConversationController leaves them
// out when that component is present, so with both on one entrant a talk lands in just one list.
bool IsExitConversationType(ConversationType type) {
    const std::vector<ConversationType> exits = FinalConversation::GetAllFinalConversationType();
    return std::find(exits.begin(), exits.end(), type) != exits.end();
}

// Writes a player-story person's conversations that `takes` accepts, the first of each type, into the pooled
// assets from the running pool index, which it advances; `keep` receives the type and the filled asset.
template <typename Takes, typename Keep>
void LoadPooledConversations(const std::vector<PlayerStoryConversation>& conversationsData,
                             const std::vector<Ref<ConversationMessageList>>& conversationsYS,
                             int& conversationsYSIdx, Takes takes, Keep keep) {
    std::set<ConversationType> taken;
    for (const PlayerStoryConversation& data : conversationsData) {
        // A repeated type is skipped without using up a pool slot. Once the index is past the
        // pool, or if it came in negative, every remaining record is skipped, because nothing
        // below moves it any more.
        if (!takes(data.ConversationType) || taken.count(data.ConversationType) ||
            conversationsYSIdx >= static_cast<int>(conversationsYS.size()) || conversationsYSIdx < 0)
            continue;
        ConversationMessageList* pooled = conversationsYS[static_cast<std::size_t>(conversationsYSIdx)].Get();
        if (!pooled) {
            Log::Error("[Chat] player-story conversation slot {} is empty", conversationsYSIdx);
            // The empty slot is passed over so that the next record does not meet it again. The
            // type is not yet marked as taken, so a later record of the same type can still be
            // loaded.
            ++conversationsYSIdx;
            continue;
        }
        taken.insert(data.ConversationType);
        // Pool assets are used again and the lines below are appended, so what an earlier person
        // left must be cleared first.
        pooled->Reset();
        for (const PlayerStoryConversation::Line& line : data.Messages) {
            Message message;
            // The line brings its own text rather than a text key, so the message is marked to use
            // that text as it is.
            message.UseMessageTextDirectly = true;
            message.DirectMessageText = line.Text;
            message.DirectOwner = line.ByEntrant ? 1 : 0;
            pooled->List.push_back(std::move(message));
        }
        keep(data.ConversationType, pooled);
        // Moves on only after an asset is filled. Starting at 4 with two talks loaded and no empty
        // slot, the caller gets back 6, and the next load begins there without overwriting these.
        ++conversationsYSIdx;
    }
}

}  // namespace

void ConversationController::LoadDataYS(const std::vector<PlayerStoryConversation>* conversationsData,
                                        const std::vector<Ref<ConversationMessageList>>& conversationsYS,
                                        int& conversationsYSIdx) {
    // Null data leaves both the list and the pool index as they were.
    if (!conversationsData) return;
    // An entrant with an exit-conversation component keeps his exit talks there.
    const bool exitsElsewhere = GetComponent<FinalConversationController>() != nullptr;
    // Without an exit-conversation component the filter accepts every type, so exit talks are then
    // kept in this list too.
    LoadPooledConversations(
        *conversationsData, conversationsYS, conversationsYSIdx,
        [exitsElsewhere](ConversationType type) { return !exitsElsewhere || !IsExitConversationType(type); },
        [this](ConversationType type, ConversationMessageList* pooled) {
            // Only the type and the messages are filled in. HasAction and HasRequestPopup keep
            // their default of false, so a player-story talk hands over nothing, raises no ending
            // and opens no dialog.
            Conversation conversation;
            conversation.ConversationType = type;
            conversation.ConversationMessageList = pooled;
            // Appended behind the records already there, so if one has the same type,
            // FindConversation keeps returning that earlier one.
            _conversationList.push_back(std::move(conversation));
        });
}

void FinalConversationController::LoadDataYS(const std::vector<PlayerStoryConversation>* conversationsData,
                                             const std::vector<Ref<ConversationMessageList>>& conversationsYS,
                                             int& conversationsYSIdx) {
    if (!conversationsData) return;
    // Draws on the same kind of pool through the caller's index. Passing one index through both
    // controllers, in either order, keeps their talks in different assets.
    LoadPooledConversations(*conversationsData, conversationsYS, conversationsYSIdx, IsExitConversationType,
                            [this](ConversationType type, ConversationMessageList* pooled) {
                                FinalConversation conversation;
                                conversation.ConversationType = type;
                                conversation.ConversationMessageList = pooled;
                                _conversationList.push_back(std::move(conversation));
                            });
}

const FinalConversation* FinalConversationController::FindFinalConversation(
    ConversationType conversationType) const {
    // As in FindConversation, the first match wins, and the pointer holds only until the list
    // changes.
    auto it =
        std::find_if(_conversationList.begin(), _conversationList.end(),
                     [&](const FinalConversation& c) { return c.ConversationType == conversationType; });
    return it == _conversationList.end() ? nullptr : &*it;
}

void FinalConversationController::StartConversation(ConversationType conversationType,
                                                    ConversationFinishedAction completionAction,
                                                    MessageShowedAction conversationFinishedAction,
                                                    OptionSelectedAction optionSelectedAction,
                                                    bool canInterrupt, ConversationArgs args) {
    const FinalConversation* own = FindFinalConversation(conversationType);
    auto* system = ConversationSystem::GetInstance();
    // A missing chat engine is handled by the general path here, which then finishes at once. The
    // shown callback needs no wrapper and no dialog is passed, because a FinalConversation holds
    // only a type and its messages.
    if (own && own->ConversationMessageList && system) {
        system->StartConversation(own->ConversationMessageList.Get(), conversationType,
                                  std::move(completionAction), std::move(conversationFinishedAction),
                                  std::move(optionSelectedAction), canInterrupt, std::move(args));
        return;
    }
    PlayGeneralChat(conversationType, std::move(completionAction), std::move(conversationFinishedAction),
                    std::move(optionSelectedAction), canInterrupt, std::move(args));
}

}  // namespace vk
