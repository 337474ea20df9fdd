#pragma once
// One ship of the sea-border outside: its hull (mirrored when it turns away), the markers whose distance is
// its length, its code label and the flag on its pole.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SpriteRenderer;
class Transform;
class WorldTextRenderer;

class OutsideShip : public Component {
    VK_REFLECTABLE;

public:
    OutsideShip() = default;
    OutsideShip(const OutsideShip&) = default;

    void SetShipCode(const std::string& shipCode);
    void HideFlag();
    void ShowFlag();
    // The flag of the country from the flag table (none when the table has no row for it).
    void SetFlag(const std::string& countryName);

    // The part that moves and is placed (the ship's own object when unset).
    Transform& RootTransform();
    // The x distance between the two bottom markers.
    float Length() const;
    bool FlagShown() const;

    Ref<Transform> Root;
    Ref<SpriteRenderer> ShipSR;
    Ref<Transform> BottomRightPoint;
    Ref<Transform> BottomLeftPoint;
    Ref<WorldTextRenderer> ShipCodeTM;
    Ref<SpriteRenderer> FlagSR;
    Ref<GameObject> _millObj;
    Ref<GameObject> _flagObj;
};

}  // namespace vk
