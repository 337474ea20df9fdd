#pragma once
// The persistent host on which objects that are not scene components (data assets) run their routines.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace vk {

class RoutineManager : public Component {
public:
    // Never looks anything up: null until a host has woken.
    static RoutineManager* GetInstance() { return _instance.Get(); }
    // StartRoutine and StopRoutine are the component's own; a handle the host is not running is ignored.

protected:
    void Awake() override;

private:
    static inline Ref<RoutineManager> _instance;
};

}  // namespace vk
