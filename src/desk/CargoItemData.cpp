/*
 * Values a ship's cargo in two separate ways. The duty sums a rate per unit over the cargo and
 * scales the sum by the day's route coefficient; the average weighs an effect value per unit by
 * the number of units. The duty takes the category from the loaded item asset, whereas the average
 * takes it from the cargo entry itself, so only the duty depends on assets being available.
 * Nothing is kept between calls.
 */
#include "desk/CargoItemData.h"

#include <algorithm>
#include <cmath>

#include "core/EnumHelper.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE(CargoItemData, Asset, ItemName, Cat, IndiDuty, Icon);
VK_TYPE_NO_FIELDS(CargoFoodItemData, CargoItemData);
VK_TYPE_NO_FIELDS(CargoFuelItemData, CargoItemData);
VK_TYPE_NO_FIELDS(CargoClothingItemData, CargoItemData);
VK_TYPE_NO_FIELDS(CargoMineralItemData, CargoItemData);
VK_TYPE_NO_FIELDS(CargoMedicineItemData, CargoItemData);
VK_TYPE_NO_FIELDS(CargoRadioactiveItemData, CargoItemData);
VK_TYPE_NO_FIELDS(ChemicalsItemData, CargoItemData);
VK_TYPE_NO_FIELDS(HomeAppliancesItemData, CargoItemData);
VK_TYPE_NO_FIELDS(IndustrialMaterialItemData, CargoItemData);
VK_TYPE_NO_FIELDS(MilitaryItemData, CargoItemData);
VK_TYPE_NO_FIELDS(TechnologyItemData, CargoItemData);
VK_TYPE(CargoDatabase, Asset, Items);
VK_TYPE(CountryDuty, CountryDuty, ExtraCoef, AllSourceCountry, SourceCountries, AllDestCountry,
        DestCountries);
VK_TYPE(TodayCountriesDuty, Asset, _countryDuties);

namespace {
// The chapter's home country: its own ships and the ships bound for it weigh differently.
constexpr StraitofKelvoraCountry kHomeCountry = StraitofKelvoraCountry::Iran;

std::optional<StraitofKelvoraCountry> CountryOf(const std::string& name) {
    return EnumHelper::TryParse<StraitofKelvoraCountry>(name, /*ignoreCase=*/true);
}

// A name that parses to no country is in no list, so such a ship can match only through a row's
// "all" flags.
bool Holds(const std::vector<StraitofKelvoraCountry>& list, const std::optional<StraitofKelvoraCountry>& c) {
    return c && std::find(list.begin(), list.end(), *c) != list.end();
}
}  // namespace

int CargoItemData::GetDutyBasedOnCat(ECargoCat cat) {
    switch (cat) {
        case ECargoCat::Food:
            return 2;
        case ECargoCat::Fuel:
            return 5;
        case ECargoCat::Clothing:
            return 1;
        case ECargoCat::Military:
            return 7;
        case ECargoCat::Medicine:
            return 3;
        case ECargoCat::Radioactive:
            return 10;
        // Raw and manufactured goods cross duty-free: a normal cargo, not a fault of the data.
        case ECargoCat::Mineral:
        case ECargoCat::IndustrialMaterial:
        case ECargoCat::Technology:
        case ECargoCat::Chemicals:
        case ECargoCat::HomeAppliances:
            return 0;
    }
    // Reached only by a value that no case names. With no default label, compilers can warn when a
    // new category is left out of the switch.
    Log::Error("Category not fount for duty based on cat");
    return 0;
}

// The match is exact, including case, and the first of several items with the same name wins.
const CargoItemData* CargoDatabase::FindByName(const std::string& itemName) const {
    for (const auto& item : Items)
        if (item && item->ItemName == itemName) return item.Get();
    return nullptr;
}

const CargoItemData* CargoItemOf(const Cargo& cargo) {
    if (cargo.Item.empty() || !Engine::TryCurrent()) return nullptr;
    // The cast also gives null for an asset of another type, so callers need one null test for
    // every way the lookup can fail.
    return dynamic_cast<const CargoItemData*>(AssetDatabase::Current().Load(cargo.Item));
}

float TodayCountriesDuty::GetRelatedCoefDuty(const Entrant& entrant) const {
    auto source = CountryOf(entrant.ShipCountrySource);
    auto destination = CountryOf(entrant.ShipCountryDestination);
    for (const auto& row : _countryDuties) {
        bool sourceMatches = row.AllSourceCountry || Holds(row.SourceCountries, source);
        bool destinationMatches = row.AllDestCountry || Holds(row.DestCountries, destination);
        // The first matching row decides, so order matters: a row open to all sources and
        // destinations hides every row after it.
        if (sourceMatches && destinationMatches) return row.ExtraCoef;
    }
    // A coefficient of 1 leaves the duty unchanged on a route without a rule.
    return 1;
}

int CargoDutyCalcaultor::CalculateDuty(const std::vector<Cargo>& cargoes, const Entrant& entrant,
                                       bool hasTodayCountriesDuty,
                                       const ITodayCountriesDuty* todayCountriesDuty) {
    int sum = 0;
    for (const auto& cargo : cargoes) {
        const CargoItemData* item = CargoItemOf(cargo);
        if (!item) {
            Log::Error("[Cargo] the cargo item '{}' cannot be loaded; it owes no duty", cargo.Item);
            // One item that fails to load doesn't stop the rest of the cargo from being charged.
            continue;
        }
        // Three units of food and two of fuel owe 3 * 2 + 2 * 5 = 16.
        sum += cargo.Number * CargoItemData::GetDutyBasedOnCat(item->Cat);
    }
    // Without both the flag and the rule the plain sum stands. A sum of 16 made of 6 and 10 at
    // coefficient 1.25 gives 20; truncating each part first would give 7 + 12 = 19.
    if (hasTodayCountriesDuty && todayCountriesDuty)
        // The coefficient keeps its fraction until the whole duty is truncated.
        return static_cast<int>(
            std::trunc(static_cast<double>(sum) * todayCountriesDuty->GetRelatedCoefDuty(entrant)));
    return sum;
}

int CargoCalculator::GetEffectValueOfCargoCat(ECargoCat cargoCat, bool isSourceCountry,
                                              const std::string& country) {
    int base = 0;
    switch (cargoCat) {
        case ECargoCat::Food:
            base = 4;
            break;
        case ECargoCat::Fuel:
        case ECargoCat::Radioactive:
            base = 8;
            break;
        case ECargoCat::Clothing:
            base = 2;
            break;
        case ECargoCat::Mineral:
        case ECargoCat::IndustrialMaterial:
        case ECargoCat::Technology:
        case ECargoCat::Chemicals:
        case ECargoCat::HomeAppliances:
        case ECargoCat::Medicine:
            base = 6;
            break;
        case ECargoCat::Military:
            base = 11;
            break;
        default:
            // An unlisted category returns here and so never receives the surcharge below.
            return 0;
    }
    // The name must match the enumerator's spelling exactly; unlike the route rule, this
    // comparison respects case.
    bool isHome = country == EnumName(kHomeCountry);
    // Four is added when exactly one of the two flags holds: for a source other than home, or for
    // home as the destination. Food counts 8 in those cases and 4 in the others.
    return isSourceCountry != isHome ? base + 4 : base;
}

int CargoCalculator::GetAverageValue(bool isSourceCountry, const std::string& country,
                                     const std::vector<Cargo>& shipCargoes) {
    if (shipCargoes.empty()) return 0;
    long long total = 0;
    long long units = 0;
    for (const auto& cargo : shipCargoes) {
        // Widened before the multiplication, so large unit counts can't overflow an int.
        total += static_cast<long long>(GetEffectValueOfCargoCat(cargo.Category, isSourceCountry, country)) *
                 cargo.Number;
        units += cargo.Number;
    }
    // A list that isn't empty can still hold zero units in total, which would divide by zero.
    if (units == 0) return 0;
    // From a foreign source, three units of food at 8 and two of fuel at 12 total 48; 48 / 5 = 9.6
    // is cut to 9.
    return static_cast<int>(std::trunc(static_cast<double>(total) / static_cast<double>(units)));
}

}  // namespace vk
