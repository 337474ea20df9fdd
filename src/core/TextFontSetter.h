#pragma once
// Sets the language's font and side on texts whose content other code writes (the simple interface text and
// the interface text label of its object), once when enabled.

#include "engine/object/Component.h"

namespace vk {

class TextFontSetter : public Component {
public:
    bool _overrideAlignment = true;

    void UpdateTextFont();

protected:
    void OnEnable() override { UpdateTextFont(); }
};

}  // namespace vk
