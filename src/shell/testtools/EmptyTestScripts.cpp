/*
 * Registers three component types that have neither fields nor behaviour of their own.
 */
#include "shell/testtools/EmptyTestScripts.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(Test_Conversation, Component);
VK_TYPE_NO_FIELDS(Test_AddingAndRemovingItem, Component);
VK_TYPE_NO_FIELDS(Test_AddingRemovingTasks, Component);

}  // namespace vk
