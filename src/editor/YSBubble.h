#pragma once
// One pooled line of a conversation: its text box, its speaker (the inspector or the entrant, switched by
// either arrow) and buttons that add a line below it, move it up or down and remove it at once.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSBubble : public Component {
    VK_REFLECTABLE;

public:
    using TextOwner = BubbleTextOwner;

    RunTime<MessageSaveData*> MessageData;  // null while the bubble is a spare

    void Bind(MessageSaveData* record, int position);
    void UpdateUI();
    void SaveInputFields();
    std::string GetBubbleText() const;

    void NextOwnerValue();
    void PrevOwnerValue();
    void RemoveBtnClicked();
    void AddBelowBtnClicked();
    void MoveUpBtnClicked();
    void MoveDownBtnClicked();

private:
    void ShowOwner();
    void SwitchOwner();

    Ref<InputField> _inputText;
    Ref<UIText> _ownerText;
};

}  // namespace vk
