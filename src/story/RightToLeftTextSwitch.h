#pragma once
// A chat bubble holds its text twice: a plain label and a right-to-left one. This shows the one that fits the
// current language (the right-to-left one in Arabic and Persian, with Persian letter forms and digits in
// Persian) and gives both the language's font; it follows language changes while enabled.

#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"

namespace vk {

class RightToLeftTextSwitch : public Component {
    VK_REFLECTABLE;

public:
    RightToLeftTextSwitch() = default;
    RightToLeftTextSwitch(const RightToLeftTextSwitch&) = default;

    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override { _languageChanged.Disconnect(); }

private:
    Ref<UIText> _leftToRightText;
    Ref<UIText> _rightToLeftText;
    RunTime<Connection> _languageChanged;
};

}  // namespace vk
