#pragma once
// Ship cargo in the sea-border story: the cargo items (name, category, icon) and their database, the customs
// duty a ship owes, the route's duty coefficient of the day, and the average cargo effect on a country.

#include <string>
#include <vector>

#include "contracts/ITodayCountriesDuty.h"
#include "core/AssetBaseSingleton.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/Reflectable.h"
#include "papers/Cargo.h"
#include "papers/StraitofKelvoraCountry.h"

namespace vk {

class Entrant;

class CargoItemData : public Asset {
public:
    std::string ItemName;  // shown on the shipping bill as it stands; the item's key
    ECargoCat Cat = ECargoCat::Food;
    int IndiDuty = 0;  // kept with the item; no rule reads it
    std::string Icon;  // sprite id

    int DutyBasedOncat() const { return GetDutyBasedOnCat(Cat); }
    // The duty of one unit of a category; 0 (with an error line) for a category without a duty.
    static int GetDutyBasedOnCat(ECargoCat cat);
};

// The kinds designers file items under; they add nothing.
class CargoFoodItemData : public CargoItemData {};
class CargoFuelItemData : public CargoItemData {};
class CargoClothingItemData : public CargoItemData {};
class CargoMineralItemData : public CargoItemData {};
class CargoMedicineItemData : public CargoItemData {};
class CargoRadioactiveItemData : public CargoItemData {};
class ChemicalsItemData : public CargoItemData {};
class HomeAppliancesItemData : public CargoItemData {};
class IndustrialMaterialItemData : public CargoItemData {};
class MilitaryItemData : public CargoItemData {};
class TechnologyItemData : public CargoItemData {};

class CargoDatabase : public AssetBaseSingleton<CargoDatabase> {
public:
    std::vector<Ref<CargoItemData>> Items;

    // The first item of that name, or null.
    const CargoItemData* FindByName(const std::string& itemName) const;
};

// One duty rule of the day: the ships of some routes owe a multiple of their duty.
struct CountryDuty {
    float ExtraCoef = 1;
    bool AllSourceCountry = false;
    std::vector<StraitofKelvoraCountry> SourceCountries;
    bool AllDestCountry = false;
    std::vector<StraitofKelvoraCountry> DestCountries;
};

class TodayCountriesDuty : public ITodayCountriesDuty {
    VK_REFLECTABLE;

public:
    TodayCountriesDuty() = default;
    TodayCountriesDuty(const TodayCountriesDuty&) = default;

    // The coefficient of the first row whose source and destination match the ship's route; 1 when none does.
    float GetRelatedCoefDuty(const Entrant& entrant) const override;

    std::vector<CountryDuty> _countryDuties;
};

class CargoDutyCalcaultor {
public:
    // Units x the duty of each cargo item's category, times the day's route coefficient when there is one,
    // truncated toward zero.
    static int CalculateDuty(const std::vector<Cargo>& cargoes, const Entrant& entrant,
                             bool hasTodayCountriesDuty, const ITodayCountriesDuty* todayCountriesDuty);
};

class CargoCalculator {
public:
    // The unit-weighted average effect of the cargoes on one country, truncated toward zero.
    static int GetAverageValue(bool isSourceCountry, const std::string& country,
                               const std::vector<Cargo>& shipCargoes);
    static int GetEffectValueOfCargoCat(ECargoCat cargoCat, bool isSourceCountry, const std::string& country);
};

// The cargo item a cargo line names (loaded by its path), or null.
const CargoItemData* CargoItemOf(const Cargo& cargo);

}  // namespace vk
