#pragma once
// The settings page's games-service sign-in row: connected or disconnected, its button signs in or out. Only
// Android has a games service; elsewhere the row hides itself.

#include "core/BaseSingleton.h"
#include "core/TextView.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class SettingPlatformSignIn : public BaseSingleton<SettingPlatformSignIn> {
    VK_REFLECTABLE;

public:
    void UpdateValueText();
    // Signs out on "Yes", in on "No"; any other stored decision does nothing.
    void ToggleConnection();

protected:
    void OnEnable() override;

private:
    Ref<TextView> _valueText;
};

}  // namespace vk
