/*
 * Asks for its object to be kept across scenes whenever the component is enabled.
 */
#include "online/FW_DontDestroyThis.h"

#include "engine/object/GameObject.h"
#include "engine/object/SceneQuery.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(FW_DontDestroyThis, Component);

void FW_DontDestroyThis::OnEnable() {
    KeepAcrossScenes(gameObject());
}

}  // namespace vk
