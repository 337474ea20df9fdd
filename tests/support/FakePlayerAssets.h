/*
 * Accumulates four money terms (reward, bribes, gift and shooter bonus), each through its own
 * Change method, and reads them back as they stand. The fields are public, so a test can also set
 * a term directly before the code under test reads it. Counting, saving and loading calls are
 * ignored, so the other queries keep their fixed answers whatever was called before.
 */
#pragma once
// Today's money terms of the player as a scene stand-in; the rest of the player's assets answer zero.

#include <vector>

#include "contracts/IPlayerAssetManager.h"
#include "engine/object/Component.h"

namespace vk::test {

class FakePlayerAssets : public Component, public IPlayerAssetManager {
public:
    int reward = 0, bribes = 0, gift = 0, shooter = 0;

    // Adds to the term rather than replacing it, so 10 followed by -4 leaves 6.
    void ChangeRewardMoney(int value) override { reward += value; }
    void ChangeBribesMoney(int value) override { bribes += value; }
    void ChangeGiftMoney(int value) override { gift += value; }
    void ChangeShooterBonus(int value) override { shooter += value; }
    int RewardMoney() const override { return reward; }
    int Bribes() const override { return bribes; }
    int Gift() const override { return gift; }
    int ShooterBonus() const override { return shooter; }
    void ChangeSavingMoney(int) override {}
    int SavingMoney() const override { return 0; }
    int CurrentMoney() const override { return 0; }
    int ApartmentClassId() const override { return 0; }
    void IncreaseVerificationCount(int, bool) override {}
    int GetRemainingValidWrongVerification(int) const override { return 0; }
    void IncreaseArrestCount(int) override {}
    void IncreaseBribesAcceptedCount() override {}
    int BribesAcceptedCount() const override { return 0; }
    void SetTerroristKilled(int) override {}
    void IncreaseEzicTaskCount(TaskStatus, TerroristType) override {}
    // Empty even after verifications were reported, so a caller has to check the size before
    // indexing by day.
    const std::vector<int>& TotalVerificationCount() const override { return _none; }
    const std::vector<int>& CorrectVerificationCount() const override { return _none; }
    const std::vector<int>& ArrestCountList() const override { return _none; }
    Salary GetSalaryRule(int) const override { return {}; }
    int GetLivingMembersCount() const override { return 0; }
    int GetFamilyMemberSicknessCapacity(FamilyMemberType) const override { return -1; }
    void SetFamilyMemberSicknessCapacity(FamilyMemberType, int) override {}
    void Load(int, int) override {}
    void LoadStoryAssets(const std::string&, int, int) override {}
    void SaveDayPart1(int, int) override {}

private:
    // The list accessors return references and need an object that lives as long as the component;
    // a temporary would dangle.
    std::vector<int> _none;
};

}  // namespace vk::test
