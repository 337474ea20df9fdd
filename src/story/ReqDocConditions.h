#pragma once
// The conditions that make a required paper depend on the entrant: his country, his purpose, his cargo.

#include <string>
#include <vector>

#include "booth/Cargo.h"
#include "story/BaseCondition.h"

namespace vk {

class ReqDocCountriesCondition : public BaseCondition {
public:
    bool _allCountriesRequiresThisDoc = false;
    std::vector<std::string> _countriesRequireThisDoc;
    bool IsTrue() override;
};

class ReqDocEntryPermitPurposeIsWorkCondition : public BaseCondition {
public:
    bool IsTrue() override;
};

class ReqDocCargoCondition : public BaseCondition {
public:
    std::vector<ECargoCat> _cargoCats;
    bool IsTrue() override;
};

}  // namespace vk
