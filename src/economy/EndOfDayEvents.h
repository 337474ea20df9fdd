#pragma once
// The small effects the stories attach to the end of particular days, called from the designer's
// end-of-day event lists when the result section opens: extra costs and extra income of the day (a text key
// and an amount each, kept in the order they came), a family member falling sick, and the two migration
// costs of the virus story's last day, which the day-end accounting reads and may raise for the day.

#include <string>
#include <utility>
#include <vector>

#include "core/BaseSingleton.h"
#include "engine/object/RunTime.h"
#include "papers/FamilyMemberType.h"

namespace vk {

// Text key to amount, in the order the entries were added; one amount per key.
class MoneyDic {
public:
    // A second amount under a key already held is added to it (logged: the content keeps keys apart).
    void Add(const std::string& key, int amount);
    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    int Sum() const;
    const std::vector<std::pair<std::string, int>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<std::string, int>> _entries;
};

class EndOfDayEvents : public BaseSingleton<EndOfDayEvents> {
public:
    EndOfDayEvents() = default;
    EndOfDayEvents(const EndOfDayEvents&) = default;

    void AddOldWomanToCostOfLiving();
    void AddLooterMoneyToCostOfLiving();
    void AddSisterToCostOfLiving();
    void AddSonMigration();
    void AddMotherAndDaughterMigration();
    void AddFirstTranslationMoney();
    void AddSecondTranslationMoney();
    void AddAbnonMoneyWhoRecievedTheSecretDocs();
    void AddAnonymousRewardAtDay9();
    void AddAnonymousRewardAtDay10();
    void MakeDaughterSick();
    void MakeSonSick();
    void MakeWifeSick();

    void ClearExtraRemovedMoneyDic() { ExtraRemovedMoneyDic.Clear(); }
    void ClearExtraAddedMoneyDic() { ExtraAddedMoneyDic.Clear(); }

    int _oldWomanCost = 10;
    int _looterCostToMakeDaughterFree = 15;
    int _sisterCost = 10;
    int _sonMigrationCost = 100;
    int _motherAndDaughterMigrationCost = 120;
    int _firstTranslationMoney = 20;
    int _secondTranslationMoney = 40;
    int _abnonMoney = 40;
    int _anonymousRewardAtDay9OrDay10 = 70;
    int YourselfMigrationCost = 100;
    int YourWifeMigrationCost = 100;

    RunTime<MoneyDic> ExtraRemovedMoneyDic;
    RunTime<MoneyDic> ExtraAddedMoneyDic;

private:
    void MakeSick(FamilyMemberType type);
};

// Bound by the designer to an entrant's scripted events: starts the booth clock of the running day.
class EntrantEvents : public Component {
public:
    void StartTimer();
};

}  // namespace vk
