#include "shell/SettingController.h"

#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(SettingController, Component);

void SettingController::Initialize() {
    DateFormat = static_cast<vk::DateFormat>(Preferences::GetInt(DateFormatKey, 0));
}

void SettingController::SetDateFormat(vk::DateFormat format) {
    DateFormat = format;
    Preferences::SetInt(DateFormatKey, static_cast<int>(format));
}

}  // namespace vk
