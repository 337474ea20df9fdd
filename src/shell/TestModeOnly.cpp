/*
 * Switches its own object off on enable unless a config exists and has test mode on; no config
 * counts as off.
 */
#include "shell/TestModeOnly.h"

#include "core/GameConfig.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(TestModeOnly, Component);

void TestModeOnly::OnEnable() {
    const GameConfig* config = GameConfig::GetInstance();
    if (!config || !config->IsTestMode) gameObject().SetActive(false);
}

}  // namespace vk
