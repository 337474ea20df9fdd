// Registrations of the small core components, and their few lines of behaviour.

#include "core/DestroyableOnDisable.h"
#include "core/RoutineSingleton.h"
#include "core/SceneController.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(RoutineSingleton, Component);
VK_TYPE_NO_FIELDS(SceneController, Component);
VK_TYPE_NO_FIELDS(DestroyableOnDisable, Component);

void DestroyableOnDisable::OnDisable() {
    Object::Destroy(&gameObject());
}

}  // namespace vk
