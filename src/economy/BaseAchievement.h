#pragma once
// One achievement rule in a scene: its data, the store of earned states and the rule itself. A rule is
// judged at each day's save until it is earned, and never again after that.

#include "core/Variables.h"
#include "economy/AchievementData.h"
#include "economy/AchievementDatabase.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace vk {

class PlayerAssetManager;

class BaseAchievement : public Component {
public:
    const AchievementData* Data() const { return _data.Get(); }
    const AchievementDatabase* Database() const { return _database.Get(); }
    bool HasAchievement() const;

    // Judges the rule unless it is earned already.
    void TryUpdateStatus();
    // Judges the rule on the finished day's counters and stores it when it holds.
    virtual void UpdateStatus() = 0;

    Ref<AchievementDatabase> _database;
    Ref<AchievementData> _data;

protected:
    BaseAchievement() = default;
    BaseAchievement(const BaseAchievement&) = default;

    // Stores the achievement as earned.
    void Earn();
    // The finished day's index (0 without a day variable).
    static int DayOf(const Ref<IntVariable>& dayNumber) { return dayNumber ? dayNumber->Value : 0; }
    // The player's assets of the run, or null (logged) when the scene has none.
    const PlayerAssetManager* Assets() const;
};

}  // namespace vk
