/*
 * Collects a day's extra costs and income and makes family members sick, through handlers that
 * take no arguments. Each money handler adds one configurable amount under a fixed text key to the
 * removed or the added list. The lists keep growing until their clear methods are called, so
 * entries from one day carry over if that call is left out. Sickness is not stored here but
 * written straight to the member's run-time state, reached through PlayerAssetManager.
 */
#include "economy/EndOfDayEvents.h"

#include "contracts/IClock.h"
#include "core/SceneService.h"
#include "economy/PlayerAssetManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// Searches the entries in order, so the first place of a key is kept when a second amount joins
// it: 20 and then 40 under one key leave a single entry of 60.
void MoneyDic::Add(const std::string& key, int amount) {
    for (auto& [k, v] : _entries)
        if (k == key) {
            Log::Warning("End of day: a second amount of {} under '{}' joins the first", amount, key);
            v += amount;
            return;
        }
    _entries.emplace_back(key, amount);
}

int MoneyDic::Sum() const {
    int sum = 0;
    for (const auto& [key, amount] : _entries) sum += amount;
    return sum;
}

void EndOfDayEvents::AddOldWomanToCostOfLiving() {
    ExtraRemovedMoneyDic.Add("end_of_day/day3/old_woman", _oldWomanCost);
}
void EndOfDayEvents::AddLooterMoneyToCostOfLiving() {
    ExtraRemovedMoneyDic.Add("end_of_day/day4/looter", _looterCostToMakeDaughterFree);
}
void EndOfDayEvents::AddSisterToCostOfLiving() {
    ExtraRemovedMoneyDic.Add("end_of_day/day6/sister", _sisterCost);
}
void EndOfDayEvents::AddSonMigration() {
    ExtraRemovedMoneyDic.Add("end_of_day/day7/son_migration", _sonMigrationCost);
}
void EndOfDayEvents::AddMotherAndDaughterMigration() {
    ExtraRemovedMoneyDic.Add("end_of_day/day9/mother_and_daughter_migration",
                             _motherAndDaughterMigrationCost);
}
void EndOfDayEvents::AddFirstTranslationMoney() {
    ExtraAddedMoneyDic.Add("end_of_day/day5/translation_money", _firstTranslationMoney);
}
// Uses the same key as the first translation payment, so when both fall between two clears they
// show up as one entry.
void EndOfDayEvents::AddSecondTranslationMoney() {
    ExtraAddedMoneyDic.Add("end_of_day/day5/translation_money", _secondTranslationMoney);
}
// Shares its key with the two anonymous rewards below; with the default amounts, 40 from here and
// 70 from one of them join into 110.
void EndOfDayEvents::AddAbnonMoneyWhoRecievedTheSecretDocs() {
    ExtraAddedMoneyDic.Add("end_of_day/day9/anonymous_reward", _abnonMoney);
}
void EndOfDayEvents::AddAnonymousRewardAtDay9() {
    ExtraAddedMoneyDic.Add("end_of_day/day9/anonymous_reward", _anonymousRewardAtDay9OrDay10);
}
void EndOfDayEvents::AddAnonymousRewardAtDay10() {
    ExtraAddedMoneyDic.Add("end_of_day/day9/anonymous_reward", _anonymousRewardAtDay9OrDay10);
}

// A family without such a member is passed over silently. The value is drawn anew from the sick
// band whatever it was before, so a very sick member comes out merely sick, and SetSicknessStatus
// ignores a member who is not at home.
void EndOfDayEvents::MakeSick(FamilyMemberType type) {
    PlayerAssetManager* assets = PlayerAssetManager::GetInstance();
    if (!assets) {
        Log::Error("End of day: no player assets to make the {} sick", EnumName(type));
        return;
    }
    if (FamilyMemberState* member = assets->FamilyState().FindMember(type))
        member->SetSicknessStatus(SicknessStatus::Sick);
}
void EndOfDayEvents::MakeDaughterSick() {
    MakeSick(FamilyMemberType::Daughter);
}
void EndOfDayEvents::MakeSonSick() {
    MakeSick(FamilyMemberType::Son);
}
void EndOfDayEvents::MakeWifeSick() {
    MakeSick(FamilyMemberType::Wife);
}

void EntrantEvents::StartTimer() {
    if (IClock* clock = FindSceneService<IClock>())
        clock->StartClock();
    else
        Log::Warning("Entrant events: no day clock to start");
}

VK_TYPE(EndOfDayEvents, Component, _oldWomanCost, _looterCostToMakeDaughterFree, _sisterCost,
        _sonMigrationCost, _motherAndDaughterMigrationCost, _firstTranslationMoney, _secondTranslationMoney,
        _abnonMoney, _anonymousRewardAtDay9OrDay10, YourselfMigrationCost, YourWifeMigrationCost);
VK_METHODS(EndOfDayEvents, AddOldWomanToCostOfLiving, AddLooterMoneyToCostOfLiving, AddSisterToCostOfLiving,
           AddSonMigration, AddMotherAndDaughterMigration, AddFirstTranslationMoney,
           AddSecondTranslationMoney, AddAbnonMoneyWhoRecievedTheSecretDocs, AddAnonymousRewardAtDay9,
           AddAnonymousRewardAtDay10, MakeDaughterSick, MakeSonSick, MakeWifeSick);
VK_TYPE_NO_FIELDS(EntrantEvents, Component);
VK_METHODS(EntrantEvents, StartTimer);

}  // namespace vk
