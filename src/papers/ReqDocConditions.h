#pragma once
// The conditions of a day's required papers: which entrants must carry a paper.

#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "papers/BaseCondition.h"
#include "papers/Cargo.h"

namespace vk {

// Every entrant needs the paper, or those of the listed countries (exact names).
class ReqDocCountriesCondition : public BaseCondition {
public:
    bool _allCountriesRequiresThisDoc = true;
    MainStoryName _mainStoryName{};  // which country list the designer picks names from
    std::vector<std::string> _countriesRequireThisDoc;

    bool IsTrue() override;
};

// Entrants who come to work.
class ReqDocEntryPermitPurposeIsWorkCondition : public BaseCondition {
public:
    bool IsTrue() override;
};

// Ships carrying cargo of one of the listed categories.
class ReqDocCargoCondition : public BaseCondition {
public:
    std::vector<ECargoCat> _cargoCats;

    bool IsTrue() override;
};

}  // namespace vk
