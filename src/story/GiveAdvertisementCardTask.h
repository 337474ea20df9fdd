#pragma once
// The player is to hand out advertisement cards to the entrants they are meant for (by work field, or else
// by sex). Activation lays the cards on the counter; the check judges how many reached a matching entrant,
// pays per match and takes the cards not handed out away.

#include <memory>
#include <string>

#include "booth/BoothEventChannels.h"
#include "engine/reflect/Reflectable.h"
#include "papers/EntrantEnums.h"
#include "story/OutcomeTask.h"
#include "story/TaskActivator.h"

namespace vk {

class GiveAdvertisementCardTask : public Task {
    VK_REFLECTABLE;

public:
    void ActivateTask(GameObject* taskActivator) override;
    // The entrant-received-advertisement-card event.
    void DoTask(GameObject* sender, EntrantAdvItemContainer data);
    void CheckTask(TaskCompletedAction completedAction) override;

    std::unique_ptr<TaskSaveData> GetPersistentData() const override;
    void SetPersistentData(const TaskSaveData& data) override;
    void ResetState() override;

    int CurrentCount() const { return _currentCount; }
    int GetRemainingCard() const { return _totalCount - _currentCount; }

    std::string _itemName;
    int _totalCount = 0;
    WorkField _targetWorkField = WorkField::None;
    bool _hasTargetWorkField = false;
    Sex _targetSex = Sex::None;
    bool _hasTargetSex = false;
    int _rewardValuePerPerson = 0;
    std::string _collectionItemName;
    Ref<ConversationMessageList> _taskDonePerfectlyConversation;
    Ref<ConversationMessageList> _taskDoneConversation;
    Ref<ConversationMessageList> _taskDoneBadlyConversation;

private:
    bool Matches(const GameObject* receiver, const GameObject* card) const;

    int _currentCount = 0;
};

// Activates every advertisement-card task when a day's story object carrying it is enabled.
class GiveAdvertisementCardTaskActivator : public TaskActivator<GiveAdvertisementCardTask> {};

}  // namespace vk
