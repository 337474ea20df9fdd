#pragma once
// Where the top of an entrant's head stands in the booth window: his height carried linearly (not clamped)
// from the designer's height range onto two marks of the scene.

#include "core/FloatRange.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class HeightCalculator : public Component {
    VK_REFLECTABLE;

public:
    HeightCalculator() = default;
    HeightCalculator(const HeightCalculator&) = default;

    // The world height of the head top for an entrant of that height.
    float Calculate(float height) const;

private:
    Ref<Transform> _minRangeTransform;
    Ref<Transform> _maxRangeTransform;
    FloatRange _heightRange{150, 200};
};

// Marks a sprite of a look template that is never shown: it turns white and transparent when enabled, and
// the look's fades and head measure leave it out.
class HeightAdjuster : public Component {
public:
    HeightAdjuster() = default;
    HeightAdjuster(const HeightAdjuster&) = default;

protected:
    void OnEnable() override;
};

}  // namespace vk
