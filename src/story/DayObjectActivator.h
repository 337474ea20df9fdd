#pragma once
// Shows a designer object on one day only: the object listed for the current day index appears while this
// component is enabled and goes again when it is disabled.

#include <vector>

#include "core/Variables.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

struct DayObjectData {
    int DayNumber = 0;  // 0-based day index
    Ref<GameObject> Object;
};

class DayObjectActivator : public Component {
    VK_REFLECTABLE;

public:
    DayObjectActivator() = default;
    DayObjectActivator(const DayObjectActivator&) = default;

    // The first entry of the current day index, or null.
    const DayObjectData* FindDayObject() const;

    Ref<IntVariable> _currentDayNumber;
    std::vector<DayObjectData> _listData;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDayObjectActive(bool active) const;
};

}  // namespace vk
