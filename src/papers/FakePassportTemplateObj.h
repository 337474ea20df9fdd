#pragma once
// The templates of a single paper that is not found by country: the forged passport, the soldier's visa.

#include <string>

namespace vk {

struct FakePassportTemplateObj {
    std::string CountryName;  // the country it was drawn for; lookups do not read it
    std::string OnDeskTemplateObj;
    std::string InCheckingTemplateObj;
};

}  // namespace vk
