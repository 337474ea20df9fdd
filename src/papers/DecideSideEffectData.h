#pragma once
// One change of a story parameter; an entrant and his shipping bill carry lists of them for approval and
// denial.

#include "papers/DecideSideEffectParameter.h"

namespace vk {

struct DecideSideEffectData {
    DecideSideEffectParameter Parameter = DecideSideEffectParameter::None;
    bool DirectSet = false;
    int EffectValue = 0;
    int DirectEffectValue = 0;
};

}  // namespace vk
