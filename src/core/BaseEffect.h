#pragma once
// A full-screen effect a story moment or a menu switches on and off (a confusion blur, a shine over a
// picture). The effects themselves live with the shell; callers hold this.

#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class BaseEffect : public Component {
    VK_REFLECTABLE;

public:
    virtual bool IsEnabled() const { return _isEnabled; }
    virtual void SetIsEnabled(bool enabled) { _isEnabled = enabled; }
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;

protected:
    bool _isEnabled = false;
};

}  // namespace vk
