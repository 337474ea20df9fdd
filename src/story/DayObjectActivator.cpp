#include "story/DayObjectActivator.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DayObjectData, DayObjectData, DayNumber, Object);
VK_TYPE(DayObjectActivator, Component, _currentDayNumber, _listData);

const DayObjectData* DayObjectActivator::FindDayObject() const {
    if (!_currentDayNumber) return nullptr;
    for (const DayObjectData& data : _listData)
        if (data.DayNumber == _currentDayNumber->Value) return &data;
    return nullptr;
}

void DayObjectActivator::SetDayObjectActive(bool active) const {
    // Looked up at each call: on disabling, the day may have changed since the object was shown.
    if (const DayObjectData* data = FindDayObject(); data && data->Object) data->Object->SetActive(active);
}

void DayObjectActivator::OnEnable() {
    SetDayObjectActive(true);
}

void DayObjectActivator::OnDisable() {
    SetDayObjectActive(false);
}

}  // namespace vk
