/*
 * Judges a ship's cargo by three daily rules: a forbidden combination, categories forbidden on a
 * route, and too many categories. Each check reduces the cargo to its distinct categories and
 * gives ListOwnOrPapers a callback that returns either a ban or nothing. A ship's country text is
 * parsed only when a route row restricts that side.
 */
#include "desk/KelvoraCargoRegulations.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/EnumHelper.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE(Kelvora_ForbiddenBatchCargoes, DailyRegulation, BatchCats);
VK_TYPE(ForbiddenCargoCountry, ForbiddenCargoCountry, Cats, AllSourceCountry, SourceCountries, AllDestCountry,
        DestCountries);
VK_TYPE(Kelvora_ForbiddenCargoesRegulation, DailyRegulation, _forbiddenCargoCountries);
VK_TYPE_NO_FIELDS(Kelvora_ForbiddenMoreThanTwoCargoTypesCountRegulation, DailyRegulation);

namespace {

using Own = std::optional<WarningMessage>;

// Repeats collapse: three cargoes of one category and one of another give a set of two.
std::set<ECargoCat> Categories(const ::vk::Entrant& e) {
    std::set<ECargoCat> cats;
    for (const auto& cargo : e.ShipCargoes) cats.insert(cargo.Category);
    return cats;
}

// A ship's country text as a sea-border country; an entrant on foot (empty text) or a wrong name cannot be
// judged by a route.
StraitofKelvoraCountry ShipCountry(const std::string& text) {
    auto country = EnumHelper::TryParse<StraitofKelvoraCountry>(text, true);
    if (!country) throw std::invalid_argument("the ship country '" + text + "' is no sea-border country");
    return *country;
}

bool Lists(const std::vector<StraitofKelvoraCountry>& countries, StraitofKelvoraCountry country) {
    return std::find(countries.begin(), countries.end(), country) != countries.end();
}

}  // namespace

WarningMessage Kelvora_ForbiddenBatchCargoes::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        // Without this test an empty batch would pass the loop below and ban every ship.
        if (BatchCats.empty()) return {};
        const auto aboard = Categories(Judged());
        // One missing category clears the ship: with a batch of A and B, a ship carrying only A
        // passes, while one carrying A, B and C is banned.
        for (ECargoCat cat : BatchCats)
            if (!aboard.count(cat)) return {};
        return Ban(_texts.CargoesContainForbiddenBatch, isApproved);
    });
}

WarningMessage Kelvora_ForbiddenCargoesRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        const ::vk::Entrant& e = Judged();
        const auto aboard = Categories(e);
        // Nothing aboard, nothing forbidden: an entrant on foot carries no cargo and needs no route.
        if (aboard.empty()) return {};
        for (const auto& row : _forbiddenCargoCountries) {
            // A row open to all sources skips the parsing, so an unknown country throws only where
            // a row needs it. A restricted row with an empty country list matches no ship.
            if (!row.AllSourceCountry && !Lists(row.SourceCountries, ShipCountry(e.ShipCountrySource)))
                continue;
            if (!row.AllDestCountry && !Lists(row.DestCountries, ShipCountry(e.ShipCountryDestination)))
                continue;
            // One listed category is enough here, and the first matching row decides.
            const bool forbiddenAboard = std::any_of(row.Cats.begin(), row.Cats.end(),
                                                     [&](ECargoCat cat) { return aboard.count(cat) > 0; });
            if (forbiddenAboard) return Ban(_texts.CargoesContainForbiddinItem, isApproved);
        }
        return {};
    });
}

WarningMessage Kelvora_ForbiddenMoreThanTwoCargoTypesCountRegulation::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        // Kinds are counted, not pieces: two pass, three are banned.
        if (Categories(Judged()).size() >= 3)
            return Ban(_texts.CargoesContainMoreThanTwoUniqueCargoType, isApproved);
        return {};
    });
}

}  // namespace vk
