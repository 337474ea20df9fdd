#pragma once
// The passport modifier as the booth's day manager drives it: switched on when the booth opens with a fresh
// use count, prepared for every entrant within the story's modifier days, switched off outside them. The
// desk's PassportModifierSystem implements it; look it up among inactive objects too.

#include <memory>

#include "core/Date.h"

namespace vk {

class BaseEntrantController;
class Entrant;

class IPassportModifierSystem {
public:
    virtual ~IPassportModifierSystem() = default;

    // The designer's test switch: the day manager then neither hides the device nor prepares it per entrant.
    virtual bool IsTestMode() const = 0;
    virtual void Initialize(std::shared_ptr<Entrant> entrant, BaseEntrantController* baseEntrantController,
                            Date currentDate) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void ResetUsedCountThisDay() = 0;
};

}  // namespace vk
