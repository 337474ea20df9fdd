#pragma once
// Counts the clicks of a button it is wired to: each one plays the sound and shows "Clicks: N" on the label.
// The UI test scene wires it in code and in its scene file.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class AudioSource;
class UIText;

class ClickCounter : public Component {
public:
    ClickCounter() = default;
    ClickCounter(const ClickCounter&) = default;

    int clicks() const { return _clicks; }
    void SetTargets(UIText* label, AudioSource* sound);

    void Count();

private:
    VK_REFLECTABLE;
    Ref<UIText> _label;
    Ref<AudioSource> _sound;
    int _clicks = 0;
};

}  // namespace vk
