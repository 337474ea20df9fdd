#pragma once
// Parks a car outside and later sends it off (the boss's car): in from the start point to the park point,
// away to the final point, and back to the start when it has gone.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "story/Car.h"

namespace vk {

class ParkableCarController : public Component {
    VK_REFLECTABLE;

public:
    ParkableCarController() = default;
    ParkableCarController(const ParkableCarController&) = default;

    // Drives in from the start point to the park point after `delay` seconds, then the callback.
    void Park(CarArrivedAction parked, float delay);
    // Drives off to the final point; on arrival the callback, then the car goes back to its start point.
    void DriveToFinalPoint(CarArrivedAction finished);
    void ResetCarPosition(GameObject* sender);

protected:
    void OnEnable() override;

private:
    Ref<Transform> _startPoint;
    Ref<Transform> _finalPoint;
    Ref<Transform> _parkPoint;
    Ref<GameObject> _carObj;
    RunTime<Ref<Component>> _car;
};

}  // namespace vk
