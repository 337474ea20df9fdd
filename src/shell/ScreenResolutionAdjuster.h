#pragma once
// Caps the drawing resolution of large screens at 1280 pixels on the longer side, once, when the scene first
// runs: fewer pixels to fill on phones and tablets, the same picture.

#include "engine/object/Component.h"

namespace vk {

class ScreenResolutionAdjuster : public Component {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool operator==(const Resolution&) const = default;
    };
    // The capped size of a screen, or the screen itself when its longer side is within the cap.
    static Resolution Capped(int width, int height);

protected:
    void Start() override;
};

}  // namespace vk
