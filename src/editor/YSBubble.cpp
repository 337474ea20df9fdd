/*
 * Lets a row edit one message record in place through MessageData. A speaker switch is written and
 * shown at once, but typed text reaches the record only in SaveInputFields. The add, move and
 * remove buttons pass the record's BubbleNumber and this object to the conversation editor, which
 * does the work.
 */
#include "editor/YSBubble.h"

#include "editor/YSEditConversation.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSBubble, Component, _inputText, _ownerText);
VK_METHODS(YSBubble, NextOwnerValue, PrevOwnerValue, RemoveBtnClicked, AddBelowBtnClicked, MoveUpBtnClicked,
           MoveDownBtnClicked);

// The position is not used, since the buttons take their number from the record itself.
void YSBubble::Bind(MessageSaveData* record, int position) {
    (void)position;
    MessageData = record;
    UpdateUI();
}

// Reads MessageData without a check, so a record must be bound before the call, as UpdateUI and
// SwitchOwner make sure.
void YSBubble::ShowOwner() {
    // The speaker's own name, in every language.
    if (UIText* label = _ownerText.Get())
        label->SetText(MessageData->Owner == TextOwner::Entrant ? "Entrant" : "Inspector");
}

void YSBubble::UpdateUI() {
    if (!MessageData) return;
    ShowOwner();
    if (InputField* field = _inputText.Get()) field->SetTextWithoutNotify(MessageData->Text);
}

void YSBubble::SaveInputFields() {
    if (!MessageData) return;
    if (InputField* field = _inputText.Get()) MessageData->Text = field->text();
}

std::string YSBubble::GetBubbleText() const {
    const InputField* field = _inputText.Get();
    return field ? field->text() : std::string();
}

// With two speakers, a step forward and a step back are the same toggle, so both arrows come here.
void YSBubble::SwitchOwner() {
    if (!MessageData) return;
    MessageData->Owner = MessageData->Owner == TextOwner::Entrant ? TextOwner::Inspector : TextOwner::Entrant;
    ShowOwner();
}

void YSBubble::NextOwnerValue() {
    SwitchOwner();
}

void YSBubble::PrevOwnerValue() {
    SwitchOwner();
}

void YSBubble::RemoveBtnClicked() {
    if (YSEditConversation* editor = YSEditConversation::GetInstance(); editor && MessageData)
        editor->RemoveBubble(MessageData->BubbleNumber, &gameObject());
}

void YSBubble::AddBelowBtnClicked() {
    if (YSEditConversation* editor = YSEditConversation::GetInstance(); editor && MessageData)
        editor->AddBubbleBelow(MessageData->BubbleNumber, &gameObject());
}

void YSBubble::MoveUpBtnClicked() {
    if (YSEditConversation* editor = YSEditConversation::GetInstance(); editor && MessageData)
        editor->MoveBubbleUp(MessageData->BubbleNumber, &gameObject());
}

void YSBubble::MoveDownBtnClicked() {
    if (YSEditConversation* editor = YSEditConversation::GetInstance(); editor && MessageData)
        editor->MoveBubbleDown(MessageData->BubbleNumber, &gameObject());
}

}  // namespace vk
