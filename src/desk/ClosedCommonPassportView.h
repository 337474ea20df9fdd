#pragma once
// The small closed form of a passport: its cover takes the country's passport colour and icon.

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class ClosedCommonPassportView : public Component {
    VK_REFLECTABLE;

public:
    ClosedCommonPassportView() = default;
    ClosedCommonPassportView(const ClosedCommonPassportView&) = default;

    // Grey and no icon (with an error line) for a country the flag table does not hold.
    void UpdateCountryIcon(const std::string& countryName);

private:
    Ref<SpriteRenderer> _coverSpriteRenderer;
    Ref<SpriteRenderer> _iconSpriteRenderer;
};

}  // namespace vk
