// Customs duty and cargo effects of the sea-border story's ships: the duty per unit, the route coefficient of
// the day (fractions kept), and the unit-weighted average effect on the source and destination countries.

#include <gtest/gtest.h>

#include <memory>

#include "desk/CargoItemData.h"
#include "papers/Entrant.h"
#include "support/EngineFixture.h"
#include "support/ExpectLogError.h"

namespace vk::test {
namespace {

class CargoDutyTest : public EngineTest {
protected:
    std::string Item(const std::string& name, ECargoCat cat) {
        auto item = std::make_unique<CargoItemData>();
        item->ItemName = name;
        item->Cat = cat;
        std::string path = "data/test/cargo/" + name;
        engine.Assets().Add(std::move(item), path);
        return path;
    }
    Entrant Ship(const char* source, const char* destination) {
        Entrant e;
        e.ShipCountrySource = source;
        e.ShipCountryDestination = destination;
        return e;
    }
};

TEST_F(CargoDutyTest, TheDutyIsUnitsTimesTheItemsCategoryDutyTimesTheRoutesCoefficient) {
    std::vector<Cargo> cargoes = {{ECargoCat::Food, Item("Rice", ECargoCat::Food), 10},
                                  // The item's category decides, not the line's.
                                  {ECargoCat::Food, Item("Rifles", ECargoCat::Military), 2}};
    Entrant ship = Ship("oman", "Iran");
    EXPECT_EQ(CargoDutyCalcaultor::CalculateDuty(cargoes, ship, false, nullptr), 34);
    TodayCountriesDuty today;
    today._countryDuties.push_back({2, false, {StraitofKelvoraCountry::Qatar}, true, {}});
    today._countryDuties.push_back(
        {1.5f, false, {StraitofKelvoraCountry::Oman}, false, {StraitofKelvoraCountry::Iran}});
    today._countryDuties.push_back({3, true, {}, true, {}});
    EXPECT_FLOAT_EQ(today.GetRelatedCoefDuty(ship), 1.5f);
    EXPECT_EQ(CargoDutyCalcaultor::CalculateDuty(cargoes, ship, true, &today), 51);
    EXPECT_EQ(CargoDutyCalcaultor::CalculateDuty(cargoes, Ship("China", "Iran"), true, &today), 102);
    TodayCountriesDuty none;
    EXPECT_FLOAT_EQ(none.GetRelatedCoefDuty(ship), 1.f);
    EXPECT_EQ(CargoDutyCalcaultor::CalculateDuty({}, ship, true, &today), 0);
}

TEST_F(CargoDutyTest, DutyFreeCategoriesOweNothingSilentlyAndOnlyAnUnknownValueIsAnError) {
    struct Case {
        ECargoCat cat;
        int duty;
    };
    for (auto [cat, duty] :
         {Case{ECargoCat::Food, 2}, Case{ECargoCat::Fuel, 5}, Case{ECargoCat::Clothing, 1},
          Case{ECargoCat::Mineral, 0}, Case{ECargoCat::IndustrialMaterial, 0}, Case{ECargoCat::Technology, 0},
          Case{ECargoCat::Military, 7}, Case{ECargoCat::Chemicals, 0}, Case{ECargoCat::HomeAppliances, 0},
          Case{ECargoCat::Medicine, 3}, Case{ECargoCat::Radioactive, 10}})
        EXPECT_EQ(CargoItemData::GetDutyBasedOnCat(cat), duty) << static_cast<int>(cat);
    // A duty-free line adds nothing and says nothing; the rated line beside it still counts.
    std::string chips = Item("Chips", ECargoCat::Technology);
    std::string rice = Item("Rice", ECargoCat::Food);
    EXPECT_EQ(CargoDutyCalcaultor::CalculateDuty({{ECargoCat::Technology, chips, 4},
                                                  {ECargoCat::Food, rice, 3},
                                                  {ECargoCat::Technology, chips, 1}},
                                                 Ship("Oman", "Iran"), false, nullptr),
              6);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // A value outside the categories is broken data: it owes nothing and is reported once per line.
    ExpectLogError broken{"Category not fount for duty based on cat"};
    std::string odd = Item("Odd", static_cast<ECargoCat>(42));
    EXPECT_EQ(CargoDutyCalcaultor::CalculateDuty({{ECargoCat::Food, odd, 4}, {ECargoCat::Food, odd, 1}},
                                                 Ship("Oman", "Iran"), false, nullptr),
              0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(CargoDutyTest, TheAverageEffectWeighsEachCategoryByItsUnitsAndTheHomeCountryTurnsTheRaise) {
    std::vector<Cargo> military = {{ECargoCat::Military, "", 3}};
    // From the home country: 11 on both sides; to it: 15 on both sides.
    EXPECT_EQ(CargoCalculator::GetAverageValue(true, "Iran", military), 11);
    EXPECT_EQ(CargoCalculator::GetAverageValue(false, "Oman", military), 11);
    EXPECT_EQ(CargoCalculator::GetAverageValue(true, "Oman", military), 15);
    EXPECT_EQ(CargoCalculator::GetAverageValue(false, "Iran", military), 15);
    // (4 x 3 + 8 x 1) / 4 = 5 for an outside destination; truncated.
    std::vector<Cargo> mixed = {{ECargoCat::Food, "", 3}, {ECargoCat::Fuel, "", 1}};
    EXPECT_EQ(CargoCalculator::GetAverageValue(false, "Oman", mixed), 5);
    EXPECT_EQ(CargoCalculator::GetAverageValue(true, "Oman", mixed), 9);
    EXPECT_EQ(CargoCalculator::GetAverageValue(true, "Oman", {}), 0);
    EXPECT_EQ(CargoCalculator::GetAverageValue(true, "Oman", {{ECargoCat::Food, "", 0}}), 0);
}

}  // namespace
}  // namespace vk::test
