#pragma once
// The sea-border outside's line of ships as the booth day labels it: when an entrant is entering, the ship
// at the inspection point shows his ship code and the flag of its source country. The story's
// OutsideKelvoraController implements it.

#include <string>

namespace vk {

class IOutsideKelvoraController {
public:
    virtual ~IOutsideKelvoraController() = default;

    virtual void SetCurOutsideShipCode(const std::string& shipCode) = 0;
    virtual void SetCurOutsideShipFlagAndShow(const std::string& countryName) = 0;
};

}  // namespace vk
