#pragma once
// The entrant hands the player a thing and wants it back before a countdown runs out: a warning at the
// warning time, and at the end his failure talk, after which he leaves and the task has failed. Given back
// in time, the task succeeds and he leaves at once. The countdown shows on the booth's quick-time panel
// (the one wired, else the scene's; without one the timer runs alone).

#include <string>

#include "booth/BoothEventChannels.h"
#include "contracts/ConversationMessageList.h"
#include "contracts/IQtePanelController.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "story/Task.h"

namespace vk {

class GiveQteItemBackTask : public Task {
    VK_REFLECTABLE;

public:
    void ActivateTask(GameObject* taskActivator) override;
    // The entrant-received-item event.
    void DoTask(GameObject* sender, EntrantItemContainer data);
    void ResetState() override;

    float ElapsedTime() const { return _time; }
    bool IsWarned() const { return _isWarned; }

    std::string _itemName;
    float _durationTimeToAccomplishTask = 8;
    float _warningTime = 5;
    Ref<ConversationMessageList> _taskFirstConversation;
    Ref<ConversationMessageList> _warningConversation;
    Ref<ConversationMessageList> _taskFailedConversation;
    Ref<IQtePanelController> _qtePanel;

protected:
    void OnDisable() override;

private:
    Routine StartTimerRoutine();
    IQtePanelController* Panel() const;
    void StopCountdown();
    void TimeOut();
    // The activating entrant leaves (his controller's exit).
    void SendEntrantAway() const;

    float _time = 0;
    bool _isWarned = false;
    RoutineHandle _timer;
};

}  // namespace vk
