#pragma once
// A chest flag that shows a country's flag when scene wiring asks for it.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class ChestCountryFlag : public Component {
    VK_REFLECTABLE;

public:
    ChestCountryFlag() = default;
    ChestCountryFlag(const ChestCountryFlag&) = default;

    // The country's flag on the renderer (a country without a flag row gives none, logged by the flag list).
    void SetFlag(const std::string& country);

private:
    Ref<SpriteRenderer> _flagSR;
};

}  // namespace vk
