#pragma once
// What the day-end accounting hands the result screen for one showing: plain records with the day's money
// lines, the family's statuses and the handlers of the optional costs. Each handler takes the new on/off
// state of its switch.

#include <functional>
#include <vector>

#include "economy/ApartmentCollection.h"
#include "economy/CostOfLivingList.h"
#include "economy/EndOfDayEvents.h"
#include "economy/FamilyState.h"

namespace vk {

using OptionChanged = std::function<void(bool)>;

struct MainSectionViewModel {
    int SumValue = 0;
    int Savings = 0;
    int RewardMoney = 0;
    int Bribes = 0;
    int Gift = 0;
    int ShooterBonus = 0;
    int CorrectVerificationCount = 0;
    int ArrestCount = 0;
    int SalaryValue = 0;
    int WrongVerificationCount = 0;
    int PenaltyValue = 0;
    int DayNumber = 0;  // 0-based
    ::vk::ApartmentCost ApartmentCost;
    ::vk::CostOfLiving CostOfLiving;
    bool HasExtraRemovedMoneys = false;
    const MoneyDic* ExtraRemovedMoneyDic = nullptr;
    bool HasExtraAddedMoneys = false;
    const MoneyDic* ExtraAddedMoneyDic = nullptr;
    std::vector<FamilyMemberStatus> MemberStatusList;
    OptionChanged OnFoodOptionChanged;
    OptionChanged OnHeatOptionChanged;
    OptionChanged OnMedicineOptionChanged;
};

struct ApartmentSectionViewModel {
    int SumValue = 0;
    int ClassId = 0;
    int InitialClassId = 0;
    int NewApartmentPrice = 0;
    int ApartmentRefundValue = 0;
    bool SuggestNewApartment = false;
    bool SuggestBackToFirstApartment = false;
    OptionChanged OnNewApartmentSuggestionOptionChanged;
    OptionChanged OnBackToFirstApartmentOptionChanged;
};

// The virus story's last day: who migrates.
struct TQFinalChooseSectionViewModel {
    int SumValue = 0;
    int TQChooseYourselfPrice = 0;
    int TQChooseYourWifePrice = 0;
    bool IsActive = false;
    OptionChanged OnTQFinalChooseYourselfOptionChanged;
    OptionChanged OnTQFinalChooseYourWifeOptionChanged;
};

// How many family members must stay alive for the story to go on.
enum class ShouldBeAliveMemberType : int { None = -1, AllMember = 0, AtLeastOneMember = 1 };

}  // namespace vk
