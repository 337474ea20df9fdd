#pragma once
// The fields shared by the two papers that stand in for a whole paper set: the forged passport and the war
// soldier's temporary visa. No age, no discrepancy, no designed face.

#include <string>

#include "core/Date.h"
#include "papers/Document.h"
#include "papers/EntrantEnums.h"

namespace vk {

class SubstitutePassport : public Document {
public:
    std::string Name;
    ::vk::Sex Sex{};
    std::string StateName;
    std::string CountryName;
    Date BirthDate;
    Date ExpirationDate;
    std::string Code;
    bool IsCustomEntrant = false;
    int AppearanceGroup = 0;
    int AppearanceId = 0;

protected:
    using Document::Document;
};

}  // namespace vk
