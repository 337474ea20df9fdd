#pragma once
// The booth's weapon. For now only what the desk needs of it: picking up a paper puts a held weapon down.

#include "engine/object/Component.h"

namespace vk {

class Weapon : public Component {
public:
    Weapon() = default;
    Weapon(const Weapon&) = default;

    bool IsEquipped() const { return _isEquipped; }
    void Equip() { _isEquipped = true; }
    // Puts a held weapon down; nothing when it is not held.
    void Put() { _isEquipped = false; }

private:
    bool _isEquipped = false;
};

}  // namespace vk
