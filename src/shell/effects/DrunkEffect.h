#pragma once
// A slow wobble with a faint second picture; it has no settings and keeps the enabled flag its data gives.

#include "shell/effects/BasePostProcessingEffect.h"

namespace vk {

class DrunkEffect : public BasePostProcessingEffect {};
class DrunkPostProcessingEffect : public DrunkEffect {};

}  // namespace vk
