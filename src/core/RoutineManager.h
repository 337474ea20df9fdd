#pragma once
// The persistent host on which objects that are not scene components (data assets) run their routines.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace vk {

class RoutineManager : public Component {
public:
    // Never looks anything up: null until a host has woken.
    static RoutineManager* GetInstance() { return _instance.Get(); }
    // The host, made (kept across scenes) when none has woken yet: for data assets that must run a routine.
    static RoutineManager& Host();
    // StartRoutine and StopRoutine are the component's own; a handle the host is not running is ignored.

protected:
    void Awake() override;

private:
    static inline Ref<RoutineManager> _instance;
};

}  // namespace vk
