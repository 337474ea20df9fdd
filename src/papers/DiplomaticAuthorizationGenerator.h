#pragma once
// Designer settings of the diplomatic authorization: a fixed list of countries, or a random one that begins
// with the home country and the diplomat's own.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "papers/DiplomaticAuthorization.h"

namespace vk {

class DiplomaticAuthorizationGenerator : public Asset {
public:
    std::vector<std::string> _defaultCountryNameList;
    bool _hasRandomCountries = false;
    int _minCountryCount = 2;
    int _maxCountryCount = 4;

    std::unique_ptr<DiplomaticAuthorization> Generate(const std::string& name, const std::string& code,
                                                      const std::string& countryName, bool givenLater);
};

}  // namespace vk
