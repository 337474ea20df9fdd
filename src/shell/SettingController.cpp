#include "shell/SettingController.h"

#include "core/Date.h"
#include "engine/platform/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(SettingController, Component);

namespace {
// Dates read the setting at every call; without a controller (or before the settings screen was set up) the
// field's default holds.
const bool g_dateFormatReader = [] {
    Date::SetDateFormatReader([] {
        const SettingController* settings = Engine::TryCurrent() ? SettingController::GetInstance() : nullptr;
        return settings ? settings->DateFormat : vk::DateFormat::MMDDYYYY;
    });
    return true;
}();
}  // namespace

void SettingController::Initialize() {
    DateFormat = static_cast<vk::DateFormat>(Preferences::GetInt(DateFormatKey, 0));
}

void SettingController::SetDateFormat(vk::DateFormat format) {
    DateFormat = format;
    Preferences::SetInt(DateFormatKey, static_cast<int>(format));
}

}  // namespace vk
