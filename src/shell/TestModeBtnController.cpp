/*
 * Passes a button press on to the login manager's Login; when there is no manager instance the
 * press does nothing.
 */
#include "shell/TestModeBtnController.h"

#include "engine/reflect/TypeRegistry.h"
#include "online/PlatformLoginManager.h"

namespace vk {

VK_TYPE_NO_FIELDS(TestModeBtnController, Component);
VK_METHODS(TestModeBtnController, LoginPlatformBtnClicked);

void TestModeBtnController::LoginPlatformBtnClicked() {
    if (PlatformLoginManager* login = PlatformLoginManager::GetInstance()) login->Login();
}

}  // namespace vk
