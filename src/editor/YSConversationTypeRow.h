#pragma once
// One pooled row of a person's conversations: the situation the conversation is for (its type), stepped
// through the types the person has no conversation of yet, an edit button that opens its lines and a
// removal that asks first. Each type is shown through its display text.

#include <map>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSConversationTypeRow : public Component {
    VK_REFLECTABLE;

public:
    RunTime<ConversationSaveData*> ConversationData;  // null while the row is a spare

    // A new conversation of `person` for this row: the row's initial type when the person has none of it,
    // else the first free type after the one the row showed last.
    ConversationSaveData NewConversation(const PersonSaveData& person);

    void Bind(ConversationSaveData* record, int position);
    void UpdateUI();
    void SaveInputFields() {}  // the row has no typed text

    void NextValue();
    void PrevValue();
    void UpdateConversationType();
    std::string GetValueName() const;
    // How many types a person may have conversations of: every type but "None" and the illegal ones.
    int GetAllowedVlaueCount() const;

    void EditBtnClicked();
    void RemoveBtnClicked();

private:
    const std::vector<std::string>& ValueNames();
    bool IsFree(const std::string& name, const PersonSaveData& person) const;
    // The index of the first free name one or more steps from `from`; -1 when none is free.
    int StepToFree(int from, int step, const PersonSaveData& person);
    void Step(int step);

    std::string _initValueName = "FinalConversation";
    std::map<std::string, std::string> _enumDisplayNamesDic;  // type name -> key of its display text
    std::vector<std::string> _illegalValueNames;
    Ref<UIText> _valueText;

    RunTime<std::vector<std::string>> _valueNames;
    RunTime<int> _valueIdx;
};

}  // namespace vk
