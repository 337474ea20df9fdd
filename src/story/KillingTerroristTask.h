#pragma once
// One per attack day: the player is to shoot the terrorist before he throws his bomb. Its name is the
// prefix and its day ("KillTerrorist_5"); it activates itself on its own day only. Each activation gets
// one result: a bomb after the shot, or a shot after the bomb, changes nothing.

#include <string>

#include "core/Variables.h"
#include "engine/reflect/Reflectable.h"
#include "story/Task.h"

namespace vk {

class KillingTerroristTask : public Task {
    VK_REFLECTABLE;

public:
    void ActivateTask(GameObject* taskActivator) override;
    // The saved state of its own day keeps it active until it has a result.
    void SetPersistentData(const TaskSaveData& data) override;
    void OnBombThrown();
    // The hit-damage event of a shot figure.
    void DoTask(GameObject* sender, GameObject* hit);
    bool IsActiveTask(const GameObject* hit) const;

    bool BombThrown() const { return _bombThrown; }

    Ref<IntVariable> _dayNumber;
    int _rewardMoneyInSuccess = 0;
    std::string _taskPrefixName = "KillTerrorist";

protected:
    void OnEnable() override;
    std::string DoGetResultDescription(bool isReplayPopup) const override;

private:
    bool IsOwnDay() const;

    bool _bombThrown = false;
};

}  // namespace vk
