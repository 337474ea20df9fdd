/*
 * Edits the messages of one conversation that is remembered by day, person and conversation number
 * instead of by pointer. Init stores the numbers and fills the pooled bubbles; every later edit
 * asks ConversationData for the record again and is skipped when that gives null. The _open flag
 * switches this lookup on and off, so it has to be set before the first lookup and may be cleared
 * only after the typed texts are copied. Each list change ends by moving the spacer behind its
 * siblings again.
 */
#include "editor/YSEditConversation.h"

#include "core/LocalizationSystem.h"
#include "editor/YSConversationTypeRowsManager.h"
#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSEditConversation, Component, _panel, _bubbleTemplate, _bubbleParent, _addbubbleBtn, _emptySpace,
        _conversationTypeText, _maxAllowedbubbleCount);
VK_METHODS(YSEditConversation, ShowPanel, HidePanel, AddBubble, UpdateInputTextBubblesData, BackBtnClicked);

namespace {
constexpr const char* kLimit = "You can not create more than _maxAllowedbubbleCount bubble!";
}

ConversationSaveData* YSEditConversation::ConversationData() const {
    // A closed editor gives null without any lookup, so a late call changes no record. The upper
    // bound is exclusive: with 3 conversations the numbers 0 to 2 are found and 3 gives null.
    PersonSaveData* person = _open ? YSEditorUtility::PersonOf(_dayNumber, _personNumber) : nullptr;
    if (!person || _conversationNumber < 0 ||
        _conversationNumber >= static_cast<int>(person->Conversations.size()))
        return nullptr;
    return &person->Conversations[static_cast<std::size_t>(_conversationNumber.Get())];
}

void YSEditConversation::Init(int dayNumber, int personNumber, const std::string& conversationTypeName,
                              int conversationNumber, ConversationSaveData& conversationData) {
    _dayNumber = dayNumber;
    _personNumber = personNumber;
    _conversationTypeName = conversationTypeName;
    _conversationNumber = conversationNumber;
    // Set before the check below, because ConversationData gives null while this is false.
    _open = true;
    if (!_bubbles.IsBuilt())
        _bubbles.Build(_bubbleTemplate.Get(), _bubbleParent.Get(), _maxAllowedbubbleCount, "bubbles");
    // Compares addresses, not contents: the numbers must lead to the very record passed in, since
    // every later edit finds its record through them.
    if (ConversationData() != &conversationData)
        Log::Error("[YourStory] conversation {} is not one of person {} of day {}", conversationNumber + 1,
                   personNumber + 1, dayNumber + 1);
    if (UIText* title = _conversationTypeText.Get()) {
        // Without a localization system the bare type name serves as the title.
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        title->SetText(texts ? texts->GetTextByKey(MainStoryName::Casual,
                                                   "UI/your_story/conversation_types/" + conversationTypeName)
                             : conversationTypeName);
    }
    _bubbles.Load(conversationData.Messages, _addbubbleBtn.Get(), "bubbles");
    KeepButtonsLast();
    ShowPanel();
}

void YSEditConversation::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSEditConversation::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

void YSEditConversation::AddBubble() {
    if (ConversationSaveData* conversation = ConversationData())
        _bubbles.Add(conversation->Messages, MessageSaveData{}, _addbubbleBtn.Get(), kLimit);
    KeepButtonsLast();
}

void YSEditConversation::AddBubbleBelow(int bubbleNumber, GameObject* bubbleObj) {
    (void)bubbleObj;
    // The new line goes right under the clicked bubble: below bubble 2 it takes position 3, and
    // the lines from 3 on shift down by one.
    if (ConversationSaveData* conversation = ConversationData())
        _bubbles.Insert(conversation->Messages, bubbleNumber + 1, MessageSaveData{}, _addbubbleBtn.Get(),
                        kLimit);
    KeepButtonsLast();
}

void YSEditConversation::RemoveBubble(int bubbleNumber, GameObject* bubbleObj) {
    (void)bubbleObj;  // the pool puts the removed bubble back among the spares
    if (ConversationSaveData* conversation = ConversationData())
        _bubbles.Remove(conversation->Messages, bubbleNumber, _addbubbleBtn.Get());
    KeepButtonsLast();
}

void YSEditConversation::MoveBubbleUp(int bubbleNumber, GameObject* bubbleObj) {
    (void)bubbleObj;
    if (ConversationSaveData* conversation = ConversationData())
        _bubbles.Move(conversation->Messages, bubbleNumber, -1, _addbubbleBtn.Get());
    KeepButtonsLast();
}

void YSEditConversation::MoveBubbleDown(int bubbleNumber, GameObject* bubbleObj) {
    (void)bubbleObj;
    if (ConversationSaveData* conversation = ConversationData())
        _bubbles.Move(conversation->Messages, bubbleNumber, +1, _addbubbleBtn.Get());
    KeepButtonsLast();
}

void YSEditConversation::UpdateInputTextBubblesData() {
    // Only into the conversation the bubbles show, while the story still holds it.
    if (ConversationData()) _bubbles.SaveInputFields();
}

void YSEditConversation::BackBtnClicked() {
    // The copy must come before _open is cleared, as ConversationData gives null afterwards and
    // the typed texts would be dropped. An OnDisable that follows the hiding then finds no open
    // conversation and copies nothing.
    UpdateInputTextBubblesData();
    _open = false;
    if (YSConversationTypeRowsManager* rows = YSConversationTypeRowsManager::GetInstance()) rows->ShowPanel();
    HidePanel();
}

void YSEditConversation::OnDisable() {
    // The scene closing while a conversation is open keeps what was typed into its story in memory.
    UpdateInputTextBubblesData();
}

void YSEditConversation::KeepButtonsLast() {
    // Called after each load, add, removal and move, because any of these can leave a bubble
    // behind the spacer.
    if (GameObject* spacer = _emptySpace.Get()) spacer->transform().SetAsLastSibling();
}

}  // namespace vk
