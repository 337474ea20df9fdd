#pragma once
// Designer settings of the entry permit, and the permit made from them and the entrant.

#include <memory>
#include <string>
#include <vector>

#include "core/Date.h"
#include "engine/assets/Asset.h"
#include "papers/EntryPermit.h"

namespace vk {

class Entrant;

class EntryPermitGenerator : public Asset {
public:
    static constexpr int kImmigrationDurationInDays = 100000;

    int _defaultDurationInDays = 0;
    bool _hasRandomDuration = false;
    Date expirationDate;  // working value: the expiry of the last permit made

    std::unique_ptr<EntryPermit> Generate(const Entrant& entrant, const std::string& name,
                                          const std::string& code, Date currentDate, bool givenLater,
                                          PurposeType purpose,
                                          const std::vector<std::string>& traveledCountries);
};

}  // namespace vk
