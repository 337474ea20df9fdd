/*
 * Gives scene events two methods without arguments, registered by name, that switch the
 * component's own object on and off.
 */
#include "shell/ObjectActivator.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(ObjectActivator, Component);
VK_METHODS(ObjectActivator, ShowObject, HideObject);

void ObjectActivator::ShowObject() {
    gameObject().SetActive(true);
}

void ObjectActivator::HideObject() {
    gameObject().SetActive(false);
}

}  // namespace vk
