// Registrations of the small core components, and their few lines of behaviour.

#include "core/DestroyableOnDisable.h"
#include "core/RoutineSingleton.h"
#include "core/SceneController.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_REGISTER_TYPE(RoutineSingleton, Component);
VK_REGISTER_TYPE(SceneController, Component);
VK_REGISTER_TYPE(DestroyableOnDisable, Component);

void DestroyableOnDisable::OnDisable() { Object::Destroy(&gameObject()); }

}  // namespace vk
