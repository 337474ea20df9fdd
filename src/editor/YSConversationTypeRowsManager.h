#pragma once
// The conversations panel of one person: one pooled row per conversation, each of a type the person has no
// other conversation of. Add refuses (with an alert) once every choosable type is taken, removal asks
// first, and Back returns to the persons panel. The person is found again through the days panel's story
// at every use.

#include "core/BaseSingleton.h"
#include "editor/PooledRowList.h"
#include "editor/YSConversationTypeRow.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSConversationTypeRowsManager : public BaseSingleton<YSConversationTypeRowsManager> {
    VK_REFLECTABLE;

public:
    int RowsCount() const { return _rows.Count(); }
    YSConversationTypeRow* Row(int position) const { return _rows.At(position); }
    int DayNumber() const { return _dayNumber; }
    int PersonNumber() const { return _personNumber; }
    // The person being edited; null when the days panel's story no longer holds him.
    PersonSaveData* PersonData() const;

    void Init(int dayNumber, int personNumber, PersonSaveData& personData);
    void ShowPanel();
    void HidePanel();
    void AddConversationTypeRow();
    void RemoveConversationRow(int rowNumber, GameObject* rowObj);
    void BackBtnClicked();

private:
    void KeepButtonsLast();

    Ref<GameObject> _panel;
    Ref<Prefab> _conversationTypeRowTemplate;
    Ref<Transform> _conversationTypeRowsParent;
    Ref<GameObject> _addConversationTypeRowBtn;
    Ref<GameObject> _emptySpace;
    int _maxAllowedConversationTypeRowCount = 20;

    RunTime<int> _dayNumber;
    RunTime<int> _personNumber;
    RunTime<PooledRowList<YSConversationTypeRow, ConversationSaveData>, &ConversationSaveData::RowNumber>
        _rows;
};

}  // namespace vk
