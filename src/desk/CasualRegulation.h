#pragma once
// The casual days' rule: groups of entrants by country, sex, age, height, weight and purpose. With unallowed
// rows, whoever fits one must be denied; without them, only those who fit an only-allowed row may enter.
// Everybody let through is still denied for a discrepancy. The warning names what made him unwelcome.

#include <string>
#include <vector>

#include "desk/ChoosedEntrants.h"
#include "desk/DailyRegulation.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class IntVariable;

class CasualRegulation : public DailyRegulation {
    VK_REFLECTABLE;

public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;

    std::vector<ChoosedEntrants>& UnallowedEntrantsList() { return _unallowedEntrantsList; }
    std::vector<ChoosedEntrants>& OnlyAllowedEntrantsList() { return _onlyAllowedEntrantsList; }

    // The six tests of a row, in order: country, sex, age, height, weight, purpose.
    struct RowTests {
        bool Country = false, Sex = false, Age = false, Height = false, Weight = false, Purpose = false;
        bool All() const { return Country && Sex && Age && Height && Weight && Purpose; }
    };
    static RowTests Test(const ChoosedEntrants& row, const ::vk::Entrant& entrant);
    // Why an only-allowed row turned him away: the first failing test.
    static std::string ExplainConflict(const ChoosedEntrants& row, const ::vk::Entrant& entrant);
    // Why an unallowed row that fits him bans him: every limit the row sets.
    static std::string ExplainFit(const ChoosedEntrants& row, const ::vk::Entrant& entrant);
    // The country text of a row ("error" for a name outside the base list).
    static std::string GetNativeCountryName(const std::string& countryName);

private:
    std::vector<ChoosedEntrants> _unallowedEntrantsList;
    std::vector<ChoosedEntrants> _onlyAllowedEntrantsList;
    Ref<IntVariable> _dayNumber;                // designer field; the judgement does not read it
    std::vector<std::string> _bannedCountries;  // designer field; the judgement does not read it
    std::vector<bool> _isBannedList;            // scratch of the only-allowed test
};

}  // namespace vk
