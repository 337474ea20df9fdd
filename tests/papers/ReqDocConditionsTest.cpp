// The required-paper conditions judge the entrant set on them, and say so when none is set.

#include <gtest/gtest.h>

#include "papers/Entrant.h"
#include "papers/ReqDocConditions.h"
#include "support/EngineFixture.h"

namespace vk::test {
namespace {

using ReqDocConditions = EngineTest;

TEST_F(ReqDocConditions, CountriesPurposeAndCargoJudgeTheStoredEntrant) {
    Entrant e;
    e.CountryName = "Bost";
    e.Purpose = PurposeType::Work;
    e.ShipCargoes = {{ECargoCat::Food, "a", 1}, {ECargoCat::Military, "b", 2}};

    ReqDocCountriesCondition countries;
    EXPECT_TRUE(countries.IsTrue());  // every country, with or without an entrant
    countries._allCountriesRequiresThisDoc = false;
    countries._countriesRequireThisDoc = {"Denber", "Bost"};
    EXPECT_FALSE(countries.IsTrue());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "set _entrant by calling SetEntrant() before call IsTrue()"));
    countries.SetEntrant(&e);
    EXPECT_TRUE(countries.IsTrue());
    e.CountryName = "bost";  // exact names only
    EXPECT_FALSE(countries.IsTrue());

    ReqDocEntryPermitPurposeIsWorkCondition work;
    work.SetEntrant(&e);
    EXPECT_TRUE(work.IsTrue());
    e.Purpose = PurposeType::Visit;
    EXPECT_FALSE(work.IsTrue());

    ReqDocCargoCondition cargo;
    cargo.SetEntrant(&e);
    cargo._cargoCats = {ECargoCat::Radioactive};
    EXPECT_FALSE(cargo.IsTrue());
    cargo._cargoCats = {ECargoCat::Radioactive, ECargoCat::Military};
    EXPECT_TRUE(cargo.IsTrue());
    e.ShipCargoes.clear();
    EXPECT_FALSE(cargo.IsTrue());
}

}  // namespace
}  // namespace vk::test
