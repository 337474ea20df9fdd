#pragma once
// The sea-border story's cargo rules: a forbidden combination of cargo, cargo forbidden on a route, and
// ships with more than two kinds of cargo.

#include <vector>

#include "desk/DailyRegulation.h"
#include "engine/reflect/Reflectable.h"
#include "papers/Cargo.h"
#include "papers/StraitofKelvoraCountry.h"

namespace vk {

// The combination is forbidden: a ship carrying every listed category is banned, part of it passes. An empty
// batch forbids nothing.
class Kelvora_ForbiddenBatchCargoes : public DailyRegulation {
public:
    std::vector<ECargoCat> BatchCats;
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

// One route and the categories forbidden on it.
struct ForbiddenCargoCountry {
    std::vector<ECargoCat> Cats;
    bool AllSourceCountry = false;
    std::vector<StraitofKelvoraCountry> SourceCountries;
    bool AllDestCountry = false;
    std::vector<StraitofKelvoraCountry> DestCountries;
};

class Kelvora_ForbiddenCargoesRegulation : public DailyRegulation {
    VK_REFLECTABLE;

public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
    const std::vector<ForbiddenCargoCountry>& ForbiddenCargoCountries() const {
        return _forbiddenCargoCountries;
    }
    void SetForbiddenCargoCountries(std::vector<ForbiddenCargoCountry> rows) {
        _forbiddenCargoCountries = std::move(rows);
    }

private:
    std::vector<ForbiddenCargoCountry> _forbiddenCargoCountries;
};

class Kelvora_ForbiddenMoreThanTwoCargoTypesCountRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

}  // namespace vk
