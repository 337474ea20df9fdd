/*
 * Ties one row to a conversation record and keeps the record's type in step with _valueIdx, an
 * index into the cached type names. Bind works the index out from the record, Step moves it to the
 * next free type, and UpdateConversationType writes both the label and the record from it.
 * NewConversation chooses a type before the record is in the person's list, so it compares only
 * with the conversations already there. Editing, stepping and removal reach the person through
 * YSConversationTypeRowsManager and do nothing without it.
 */
#include "editor/YSConversationTypeRow.h"

#include <algorithm>

#include "core/LocalizationSystem.h"
#include "editor/SelectRow.h"
#include "editor/YSConversationTypeRowsManager.h"
#include "editor/YSEditConversation.h"
#include "editor/YSEditorUtility.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(YSConversationTypeRow, Component, _initValueName, _enumDisplayNamesDic, _illegalValueNames,
        _valueText);
VK_METHODS(YSConversationTypeRow, NextValue, PrevValue, EditBtnClicked, RemoveBtnClicked);

namespace {

// An unregistered enum and an unknown name both give None, so a caller cannot tell them from the
// name "None" itself.
ConversationType ParseType(const std::string& name) {
    const EnumInfo* info = EnumRegistry::Instance().Find("ConversationType");
    const EnumEntry* entry = info ? info->FindByName(name) : nullptr;
    return entry ? static_cast<ConversationType>(entry->value) : ConversationType::None;
}

std::string NameOf(ConversationType type) {
    const EnumInfo* info = EnumRegistry::Instance().Find("ConversationType");
    const EnumEntry* entry = info ? info->FindByValue(static_cast<int>(type)) : nullptr;
    return entry ? entry->name : std::string("None");
}

}  // namespace

// The names are fetched on first use and kept; an empty result is fetched again at the next call.
// GetValueName reads the cache directly, so it answers "None" until this has run.
const std::vector<std::string>& YSConversationTypeRow::ValueNames() {
    if (_valueNames.empty()) _valueNames = SelectRow::ValueNamesOf("ConversationType");
    return _valueNames;
}

// The person's whole list is compared, the row's own conversation included, so the type a bound
// row shows counts as taken.
bool YSConversationTypeRow::IsFree(const std::string& name, const PersonSaveData& person) const {
    if (name == "None") return false;
    if (std::find(_illegalValueNames.begin(), _illegalValueNames.end(), name) != _illegalValueNames.end())
        return false;
    const ConversationType type = ParseType(name);
    return std::none_of(person.Conversations.begin(), person.Conversations.end(),
                        [&](const ConversationSaveData& c) { return c.ConversationType == type; });
}

int YSConversationTypeRow::StepToFree(int from, int step, const PersonSaveData& person) {
    const std::vector<std::string>& names = ValueNames();
    const int count = static_cast<int>(names.size());
    int idx = from;
    for (int tried = 0; tried < count; ++tried) {
        // The second remainder keeps the index in range when stepping down: with 5 names, from 0
        // by -1, -1 % 5 is -1, plus 5 is 4, and 4 % 5 is 4. With steps of one, the last index
        // tried is `from` itself. With no names the loop does not run, so there is no division by
        // zero.
        idx = ((idx + step) % count + count) % count;
        if (IsFree(names[static_cast<std::size_t>(idx)], person)) return idx;
    }
    return -1;
}

ConversationSaveData YSConversationTypeRow::NewConversation(const PersonSaveData& person) {
    const std::vector<std::string>& names = ValueNames();
    ConversationSaveData record;
    if (names.empty()) return record;
    const auto init = std::find(names.begin(), names.end(), _initValueName);
    // The initial type wins while it is free. Otherwise the search begins one past _valueIdx,
    // which a spare row still holds from its last use, and comes round to that index last.
    if (init != names.end() && IsFree(*init, person)) {
        _valueIdx = static_cast<int>(init - names.begin());
    } else if (const int next = StepToFree(_valueIdx, +1, person); next >= 0) {
        _valueIdx = next;
    } else {
        Log::Error("[YourStory] the person has a conversation of every type; the new one has none");
        record.ConversationType = ConversationType::None;
        return record;
    }
    record.ConversationType = ParseType(names[static_cast<std::size_t>(_valueIdx)]);
    return record;
}

void YSConversationTypeRow::Bind(ConversationSaveData* record, int position) {
    (void)position;
    ConversationData = record;
    if (!record) return;
    // This call also fills the cache that GetValueName reads below, through
    // UpdateConversationType.
    const std::vector<std::string>& names = ValueNames();
    const auto shown = std::find(names.begin(), names.end(), NameOf(record->ConversationType));
    _valueIdx = shown != names.end() ? static_cast<int>(shown - names.begin()) : 0;
    UpdateConversationType();
}

void YSConversationTypeRow::UpdateUI() {
    if (ConversationData) UpdateConversationType();
}

void YSConversationTypeRow::UpdateConversationType() {
    const std::string name = GetValueName();
    if (UIText* label = _valueText.Get()) {
        const auto key = _enumDisplayNamesDic.find(name);
        LocalizationSystem* texts = LocalizationSystem::GetInstance();
        // The type's plain name is shown when it has no display key or there is no localization
        // system.
        label->SetText(key != _enumDisplayNamesDic.end() && texts
                           ? texts->GetTextByKey(MainStoryName::Casual, key->second)
                           : name);
    }
    // The type is parsed back from the shown name, so _valueIdx has to be set before this method
    // is called.
    if (ConversationData) ConversationData->ConversationType = ParseType(name);
}

std::string YSConversationTypeRow::GetValueName() const {
    const std::vector<std::string>& names = _valueNames;
    return _valueIdx >= 0 && _valueIdx < static_cast<int>(names.size())
               ? names[static_cast<std::size_t>(_valueIdx.Get())]
               : std::string("None");
}

// A const method cannot fill the cache, so the names are fetched anew. With 6 names, "None" among
// them and one other illegal, the result is 4.
int YSConversationTypeRow::GetAllowedVlaueCount() const {
    const std::vector<std::string> names = SelectRow::ValueNamesOf("ConversationType");
    return static_cast<int>(std::count_if(names.begin(), names.end(), [&](const std::string& name) {
        return name != "None" && std::find(_illegalValueNames.begin(), _illegalValueNames.end(), name) ==
                                     _illegalValueNames.end();
    }));
}

void YSConversationTypeRow::Step(int step) {
    YSConversationTypeRowsManager* rows = YSConversationTypeRowsManager::GetInstance();
    const PersonSaveData* person = rows ? rows->PersonData() : nullptr;
    if (!ConversationData || !person) return;
    // If types 1 and 2 of 0 to 4 are taken, 0 is "None" and this row shows 1, a step of +1 passes
    // 2 and stops at 3, and a step of -1 passes 0 and stops at 4.
    const int next = StepToFree(_valueIdx, step, *person);
    if (next < 0) {
        // Every other type is taken: the conversation keeps the one it has.
        Log::Info("_nextValueCtr > {}", ValueNames().size());
        return;
    }
    _valueIdx = next;
    UpdateConversationType();
}

void YSConversationTypeRow::NextValue() {
    Step(+1);
}

void YSConversationTypeRow::PrevValue() {
    Step(-1);
}

void YSConversationTypeRow::EditBtnClicked() {
    YSConversationTypeRowsManager* rows = YSConversationTypeRowsManager::GetInstance();
    if (!ConversationData || !rows) return;
    // The conversations panel is hidden only when the editor did open, so a failed opening leaves
    // the user where he was.
    if (YSEditorUtility::OpenPanel<YSEditConversation>(
            "conversation editor", [&](YSEditConversation& editor) {
                editor.Init(rows->DayNumber(), rows->PersonNumber(), GetValueName(),
                            ConversationData->RowNumber, *ConversationData);
            }))
        rows->HidePanel();
}

void YSConversationTypeRow::RemoveBtnClicked() {
    if (!ConversationData) return;
    // The answer can come after this row is gone or has become a spare, so the callback holds a
    // Ref and checks everything again. The row number is read at that time, not when the button
    // was pressed.
    Ref<YSConversationTypeRow> self(this);
    YSEditorUtility::AskToRemove("UI/your_story/stories/remove_conversation_alert", [self] {
        YSConversationTypeRow* row = self.Get();
        YSConversationTypeRowsManager* rows = YSConversationTypeRowsManager::GetInstance();
        if (row && row->ConversationData && rows)
            rows->RemoveConversationRow(row->ConversationData->RowNumber, &row->gameObject());
    });
}

}  // namespace vk
