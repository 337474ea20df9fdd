/*
 * Enabling the panel reports the Setting section to the back-key manager; going back deactivates
 * the view root, if one is set.
 */
#include "shell/SettingPanel.h"

#include "engine/reflect/TypeRegistry.h"
#include "shell/AndroidBackBtnManager.h"

namespace vk {

VK_TYPE(SettingPanel, Component, _viewRoot);
VK_METHODS(SettingPanel, BackBtnClicked);

void SettingPanel::OnEnable() {
    AndroidBackBtnManager::SetState(AndroidBackBtnManager::SectionState::Setting);
}

void SettingPanel::BackBtnClicked() {
    if (GameObject* root = _viewRoot.Get()) root->SetActive(false);
}

}  // namespace vk
