/*
 * Turns a button press into a raise of the next-day event, with this object as sender; without a
 * wired event the press does nothing.
 */
#include "shell/TempSleepBtn.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(TempSleepBtn, Component, _nextDayEvent);
VK_METHODS(TempSleepBtn, OnSleepBtnClicked);

void TempSleepBtn::OnSleepBtnClicked() {
    if (NextDayGameEvent* nextDay = _nextDayEvent.Get()) nextDay->Raise(&gameObject(), GameEndingType::None);
}

}  // namespace vk
