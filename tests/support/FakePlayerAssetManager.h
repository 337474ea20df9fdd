/*
 * Keeps per-day tallies of verdicts and arrests in memory and answers the asset interface from
 * them. IncreaseVerificationCount feeds Total and Correct, and GetRemainingValidWrongVerification
 * sets those two against the allowance in Rule. The fields are public, so a test can preset or
 * inspect the same state the methods use. The remaining money, family, saving and loading calls
 * store nothing, and their queries give fixed values.
 */
#pragma once
// The player's money and day counters as a scene component the test sets by hand: today's pay rule and the
// verdict counters the warning letter and the day manager read.

#include <vector>

#include "contracts/IPlayerAssetManager.h"
#include "engine/object/Component.h"

namespace vk::test {

class FakePlayerAssetManager : public Component, public IPlayerAssetManager {
public:
    Salary Rule{0, 10, 5, 2};  // salary 10, fine 5, two free mistakes
    // One slot per day index, so a day passed to the counting methods must lie in 0 to 29; they
    // index without a check. The parentheses matter: {30, 0} would make a vector of two elements.
    std::vector<int> Total = std::vector<int>(30, 0);
    std::vector<int> Correct = std::vector<int>(30, 0);
    std::vector<int> Arrests = std::vector<int>(30, 0);
    int Reward = 0;

    void ChangeRewardMoney(int value) override { Reward += value; }
    void ChangeBribesMoney(int) override {}
    void ChangeGiftMoney(int) override {}
    void ChangeShooterBonus(int) override {}
    int RewardMoney() const override { return Reward; }
    int Bribes() const override { return 0; }
    int Gift() const override { return 0; }
    int ShooterBonus() const override { return 0; }
    void ChangeSavingMoney(int) override {}
    int SavingMoney() const override { return 0; }
    int CurrentMoney() const override { return 0; }
    int ApartmentClassId() const override { return 0; }
    void IncreaseVerificationCount(int day, bool correct) override {
        ++Total[static_cast<std::size_t>(day)];
        if (correct) ++Correct[static_cast<std::size_t>(day)];
    }
    int GetRemainingValidWrongVerification(int day) const override {
        const auto i = static_cast<std::size_t>(day);
        // Equals the allowance minus the wrong verdicts: with 2 allowed, 5 judged and 4 correct
        // give 4 + 2 - 5 = 1, while 5 judged and 1 correct give -2, answered as 0.
        const int remaining = Correct[i] + Rule.ValidWrongVerification() - Total[i];
        return remaining < 0 ? 0 : remaining;
    }
    void IncreaseArrestCount(int day) override { ++Arrests[static_cast<std::size_t>(day)]; }
    void IncreaseBribesAcceptedCount() override {}
    int BribesAcceptedCount() const override { return 0; }
    void SetTerroristKilled(int) override {}
    void IncreaseEzicTaskCount(TaskStatus, TerroristType) override {}
    // Hands out the live vector, so a reference a caller holds shows later increments too.
    const std::vector<int>& TotalVerificationCount() const override { return Total; }
    const std::vector<int>& CorrectVerificationCount() const override { return Correct; }
    const std::vector<int>& ArrestCountList() const override { return Arrests; }
    Salary GetSalaryRule(int) const override { return Rule; }
    int GetLivingMembersCount() const override { return 0; }
    int GetFamilyMemberSicknessCapacity(FamilyMemberType) const override { return -1; }
    void SetFamilyMemberSicknessCapacity(FamilyMemberType, int) override {}
    void Load(int, int) override {}
    void LoadStoryAssets(const std::string&, int, int) override {}
    void SaveDayPart1(int, int) override {}
};

}  // namespace vk::test
