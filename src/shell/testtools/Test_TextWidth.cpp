/*
 * Runs a routine whose sole effect is to set _finished after the wait.
 */
#include "shell/testtools/Test_TextWidth.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(Test_TextWidth, Component);

void Test_TextWidth::Start() {
    StartRoutine(IEWait());
}

Routine Test_TextWidth::IEWait() {
    co_await WaitSeconds(2);
    _finished = true;
}

}  // namespace vk
