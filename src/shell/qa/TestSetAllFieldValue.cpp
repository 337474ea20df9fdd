/*
 * Waits a fixed delay after each enabling, then has one entrant creator take its values from the
 * other.
 */
#include "shell/qa/TestSetAllFieldValue.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TestSetAllFieldValue, Component, _entrantCreator, _randomEntrantCreator);

void TestSetAllFieldValue::OnEnable() {
    StartRoutine(ResetAfterDelay());
}

Routine TestSetAllFieldValue::ResetAfterDelay() {
    co_await WaitSeconds(Delay);
    Log::Info("after 2");
    // Both references are resolved after the wait, so they reflect what exists at that moment.
    EntrantCreator* target = _entrantCreator.Get();
    const EntrantCreator* source = _randomEntrantCreator.Get();
    if (!target || !source) {
        Log::Error("[TestSetAllFieldValue] '{}' needs both entrant creators", gameObject().DebugName());
        co_return;
    }
    // Only the target is changed; the source is read through a const pointer.
    target->ResetToRandomData(*source);
}

}  // namespace vk
