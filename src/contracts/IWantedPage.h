#pragma once
// The wanted bulletin of the regulation letter, as the letter's page reaches the booth's wanted persons: the
// day's generated wanted persons, or the designer's custom looks with their names. The booth's WantedPage
// implements it on the letter's wanted page.

#include <string>
#include <vector>

#include "papers/CustomApearnceType.h"

namespace vk {

class IWantedPage {
public:
    virtual ~IWantedPage() = default;
    virtual void RenderWantedPersons(bool hasCustomApearnces,
                                     const std::vector<CustomApearnceType>* customApearnces,
                                     const std::vector<std::string>* names) = 0;
};

}  // namespace vk
