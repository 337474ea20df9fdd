/*
 * Passes a settings page's references and row events on to the persistent settings controller.
 * Enabling the component binds the page; the two event handlers then forward without a value,
 * since the controller reads the name from the row it was bound to.
 */
#include "shell/SettingControllerInterface.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "shell/ConversationSystemSettingController.h"
#include "shell/GraphicsSetting.h"
#include "shell/SettingController.h"
#include "shell/SettingRow.h"
#include "shell/SoundSetting.h"

namespace vk {

VK_TYPE(SettingControllerInterface, Component, _graphicsSetting, _soundSetting,
        _conversationSystemSettingController, _dateFormatRow, _deviceHasNotchRow,
        _languageSelectionPopuopPanel);
VK_METHODS(SettingControllerInterface, InitSettingController, DateFormatChanged, DeviceHasNotchRowChanged);

namespace {

// Looked up anew on each call, so no pointer outlives the controller. Callers test the result for
// null and then do nothing beyond the warning logged here.
SettingController* Controller() {
    SettingController* controller = SettingController::GetInstance();
    if (!controller)
        Log::Warning("[Settings] the run has no settings controller to bind the settings page to");
    return controller;
}

}  // namespace

void SettingControllerInterface::OnEnable() {
    InitSettingController();
}

void SettingControllerInterface::InitSettingController() {
    // References left unset arrive as null, which Init accepts for the three settings and both
    // rows.
    if (SettingController* controller = Controller())
        controller->Init(_graphicsSetting.Get(), _soundSetting.Get(),
                         _conversationSystemSettingController.Get(), _dateFormatRow.Get(),
                         _deviceHasNotchRow.Get(), _languageSelectionPopuopPanel.Get());
}

void SettingControllerInterface::DateFormatChanged() {
    if (SettingController* controller = Controller()) controller->DateFormatChanged();
}

void SettingControllerInterface::DeviceHasNotchRowChanged() {
    if (SettingController* controller = Controller()) controller->DeviceHasNotchValueChanged();
}

}  // namespace vk
