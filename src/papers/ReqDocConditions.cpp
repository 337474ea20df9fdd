/*
 * Answers whether the current entrant must carry a paper, judged by country, purpose of entry or
 * ship cargo. The caller sets the entrant before IsTrue; where one is needed but not set, the
 * condition logs an error and answers false.
 */
#include "papers/ReqDocConditions.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

// _mainStoryName is registered for the designer's sake; IsTrue does not read it.
VK_TYPE(ReqDocCountriesCondition, BaseCondition, _allCountriesRequiresThisDoc, _mainStoryName,
        _countriesRequireThisDoc);
VK_TYPE_NO_FIELDS(ReqDocEntryPermitPurposeIsWorkCondition, BaseCondition);
VK_TYPE(ReqDocCargoCondition, BaseCondition, _cargoCats);

namespace {

constexpr const char* kNoEntrant = "set _entrant by calling SetEntrant() before call IsTrue()";

}  // namespace

bool ReqDocCountriesCondition::IsTrue() {
    // This comes before the entrant check, so a condition for all countries holds even with no
    // entrant set.
    if (_allCountriesRequiresThisDoc) return true;
    if (!_entrant) {
        Log::Error("{}", kNoEntrant);
        return false;
    }
    // An empty country list matches nobody.
    return std::find(_countriesRequireThisDoc.begin(), _countriesRequireThisDoc.end(),
                     _entrant->CountryName) != _countriesRequireThisDoc.end();
}

bool ReqDocEntryPermitPurposeIsWorkCondition::IsTrue() {
    if (!_entrant) {
        Log::Error("{}", kNoEntrant);
        return false;
    }
    return _entrant->Purpose == PurposeType::Work;
}

bool ReqDocCargoCondition::IsTrue() {
    if (!_entrant) {
        Log::Error("{}", kNoEntrant);
        return false;
    }
    // One matching cargo is enough. A ship without cargo, or an empty category list, gives false.
    return std::any_of(_entrant->ShipCargoes.begin(), _entrant->ShipCargoes.end(), [&](const Cargo& c) {
        return std::find(_cargoCats.begin(), _cargoCats.end(), c.Category) != _cargoCats.end();
    });
}

}  // namespace vk
