/*
 * Runs the conversations panel of one person, who is remembered by day and person number. Init
 * sets those numbers, builds the pool on its first call and loads the conversations, so it has to
 * come before anything is added or removed. For an addition, the next spare row chooses a free
 * type and the pool receives the finished record; removal is called by a row with its record's
 * number.
 */
#include "editor/YSConversationTypeRowsManager.h"

#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "editor/YSEditorUtility.h"
#include "editor/YSPersonsManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSConversationTypeRowsManager, Component, _panel, _conversationTypeRowTemplate,
        _conversationTypeRowsParent, _addConversationTypeRowBtn, _emptySpace,
        _maxAllowedConversationTypeRowCount);
VK_METHODS(YSConversationTypeRowsManager, ShowPanel, HidePanel, AddConversationTypeRow, BackBtnClicked);

PersonSaveData* YSConversationTypeRowsManager::PersonData() const {
    return YSEditorUtility::PersonOf(_dayNumber, _personNumber);
}

void YSConversationTypeRowsManager::Init(int dayNumber, int personNumber, PersonSaveData& personData) {
    _dayNumber = dayNumber;
    _personNumber = personNumber;
    if (!_rows.IsBuilt())
        _rows.Build(_conversationTypeRowTemplate.Get(), _conversationTypeRowsParent.Get(),
                    _maxAllowedConversationTypeRowCount, "conversations");
    // A mismatch is logged and loading goes on. The rows come from personData while later
    // additions and removals use PersonData(), so both must be the same object.
    if (PersonData() != &personData)
        Log::Error("[YourStory] person {} of day {} is not a person of the story the days panel shows",
                   personNumber + 1, dayNumber + 1);
    _rows.Load(personData.Conversations, _addConversationTypeRowBtn.Get(), "conversations");
    KeepButtonsLast();
    ShowPanel();
}

void YSConversationTypeRowsManager::ShowPanel() {
    YSEditorUtility::SetShown(_panel, true);
}

void YSConversationTypeRowsManager::HidePanel() {
    YSEditorUtility::SetShown(_panel, false);
}

void YSConversationTypeRowsManager::AddConversationTypeRow() {
    PersonSaveData* person = PersonData();
    // Rows in use come first: with 3 in use, positions 0 to 2 are taken and position 3 is the next
    // spare. A null here means there is none.
    YSConversationTypeRow* next = Row(RowsCount());
    if (!person) return;
    // The limit depends on the illegal names set in the row template, so row 0 can answer when no
    // spare is left.
    const YSConversationTypeRow* any = next ? next : Row(0);
    if (any && RowsCount() >= any->GetAllowedVlaueCount()) {
        if (IDialogueBox* box = FindSceneService<IDialogueBox>())
            box->ShowAlert(IDialogueBox::Title::AlertKey,
                           "UI/your_story/stories/all_conversation_type_vlaues_is_created");
        return;
    }
    // Without a spare row a default record is passed, and the last argument is the message for the
    // pool's own row limit.
    _rows.Add(person->Conversations, next ? next->NewConversation(*person) : ConversationSaveData{},
              _addConversationTypeRowBtn.Get(),
              "You can not create more than _maxAllowedConversationTypeRowCount ConversationTypeRow!");
    KeepButtonsLast();
}

void YSConversationTypeRowsManager::RemoveConversationRow(int rowNumber, GameObject* rowObj) {
    (void)rowObj;  // the pool puts the removed row back among the spares
    if (PersonSaveData* person = PersonData())
        _rows.Remove(person->Conversations, rowNumber, _addConversationTypeRowBtn.Get());
    KeepButtonsLast();
}

void YSConversationTypeRowsManager::BackBtnClicked() {
    if (YSPersonsManager* persons = YSPersonsManager::GetInstance()) persons->ShowPanel();
    HidePanel();
}

// Loading, adding and removing can change the rows in use, so each ends by moving the spacer
// behind its siblings.
void YSConversationTypeRowsManager::KeepButtonsLast() {
    if (GameObject* spacer = _emptySpace.Get()) spacer->transform().SetAsLastSibling();
}

}  // namespace vk
