#pragma once
// Settings shared by every tween of a run.

#include "engine/tween/Ease.h"

namespace vk {

struct TweenSettings {
    // The ease of tweens that set none (sequences and shakes run linear unless told).
    static inline Ease defaultEase = Ease::OutQuad;
};

}  // namespace vk
