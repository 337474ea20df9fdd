#pragma once
// What the booth day, the desk and the story call of the player's money and day counters. The economy's
// PlayerAssetManager (a persistent singleton) implements it; callers find it with FindSceneService and treat
// a missing one as "nothing to count". Day arguments are 0-based day indices of the day being played.

#include <string>
#include <vector>

#include "contracts/Salary.h"
#include "engine/object/SceneQuery.h"
#include "papers/FamilyMemberType.h"

namespace vk {

enum class TaskStatus : int;     // story/TaskStatus.h
enum class TerroristType : int;  // story/TerroristType.h

class IPlayerAssetManager {
public:
    static constexpr const char* PlayerAssetKey = "PlayerAssetKey";
    static constexpr const char* DayPartFinishedKey = "DayPartFinished";

    virtual ~IPlayerAssetManager() = default;

    // Today's money terms, zero at the start of every day; values may be negative.
    virtual void ChangeRewardMoney(int value) = 0;
    virtual void ChangeBribesMoney(int value) = 0;
    virtual void ChangeGiftMoney(int value) = 0;
    virtual void ChangeShooterBonus(int value) = 0;
    virtual int RewardMoney() const = 0;
    virtual int Bribes() const = 0;
    virtual int Gift() const = 0;
    virtual int ShooterBonus() const = 0;

    // Money saved before today's result; changing it notifies the saving-money listeners.
    virtual void ChangeSavingMoney(int value) = 0;
    virtual int SavingMoney() const = 0;
    // The final total of the last finished day.
    virtual int CurrentMoney() const = 0;
    virtual int ApartmentClassId() const = 0;

    // Verdicts, arrests, bribes, attackers.
    virtual void IncreaseVerificationCount(int day, bool correct) = 0;
    // Wrong verdicts still allowed today without a fine, never below 0.
    virtual int GetRemainingValidWrongVerification(int day) const = 0;
    virtual void IncreaseArrestCount(int day) = 0;
    virtual void IncreaseBribesAcceptedCount() = 0;
    virtual int BribesAcceptedCount() const = 0;
    virtual void SetTerroristKilled(int day) = 0;
    virtual void IncreaseEzicTaskCount(TaskStatus status, TerroristType type) = 0;
    // Per-day counters indexed by the day index; they always hold the day being played.
    virtual const std::vector<int>& TotalVerificationCount() const = 0;
    virtual const std::vector<int>& CorrectVerificationCount() const = 0;
    virtual const std::vector<int>& ArrestCountList() const = 0;

    // The day's pay rule of the mode being played (the warning letter shows its fine).
    virtual Salary GetSalaryRule(int day) const = 0;

    // The family of the mode being played: members not dead (those abroad included).
    virtual int GetLivingMembersCount() const = 0;
    // A member's remaining health (0 is dead); -1 for a type the family lacks.
    virtual int GetFamilyMemberSicknessCapacity(FamilyMemberType type) const = 0;
    // Sets the first member of that type to the health value, clamped to its capacity.
    virtual void SetFamilyMemberSicknessCapacity(FamilyMemberType type, int value) = 0;

    // Resets the assets to their start values and, for a day above 0, restores the record saved for it.
    virtual void Load(int day, int storyLine) = 0;
    // While a player story is tested: only resets the assets (nothing is read).
    virtual void LoadStoryAssets(const std::string& storyName, int day, int storyLine) = 0;
    // Writes the assets record and the day-part marker 1 for the given (next) day.
    virtual void SaveDayPart1(int day, int storyLine) = 0;
};

}  // namespace vk
