#pragma once
// The conversation editor: the lines of one conversation of a person as a pooled list of bubbles. A line is
// added at the end or below any bubble, moved up or down and removed at once; Back (and the editor being
// disabled while it is open) copies every typed text into its line before anything else happens.

#include <string>

#include "core/BaseSingleton.h"
#include "editor/PooledRowList.h"
#include "editor/YSBubble.h"
#include "engine/assets/Prefab.h"
#include "engine/object/GameObject.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSEditConversation : public BaseSingleton<YSEditConversation> {
    VK_REFLECTABLE;

public:
    int BubbleCount() const { return _bubbles.Count(); }
    YSBubble* Bubble(int position) const { return _bubbles.At(position); }
    // The conversation being edited; null when the editor is closed or the story no longer holds it.
    ConversationSaveData* ConversationData() const;

    void Init(int dayNumber, int personNumber, const std::string& conversationTypeName,
              int conversationNumber, ConversationSaveData& conversationData);
    void ShowPanel();
    void HidePanel();
    void AddBubble();
    void AddBubbleBelow(int bubbleNumber, GameObject* bubbleObj);
    void RemoveBubble(int bubbleNumber, GameObject* bubbleObj);
    void MoveBubbleUp(int bubbleNumber, GameObject* bubbleObj);
    void MoveBubbleDown(int bubbleNumber, GameObject* bubbleObj);
    void UpdateInputTextBubblesData();
    void BackBtnClicked();

protected:
    void OnDisable() override;

private:
    void KeepButtonsLast();

    Ref<GameObject> _panel;
    Ref<Prefab> _bubbleTemplate;
    Ref<Transform> _bubbleParent;
    Ref<GameObject> _addbubbleBtn;
    Ref<GameObject> _emptySpace;
    Ref<UIText> _conversationTypeText;  // the display text of the conversation's type
    int _maxAllowedbubbleCount = 20;

    RunTime<bool> _open;
    RunTime<int> _dayNumber;
    RunTime<int> _personNumber;
    RunTime<int> _conversationNumber;
    RunTime<std::string> _conversationTypeName;
    RunTime<PooledRowList<YSBubble, MessageSaveData>, &MessageSaveData::BubbleNumber> _bubbles;
};

}  // namespace vk
