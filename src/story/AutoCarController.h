#pragma once
// Keeps a car passing by outside: one pass from its start to its final point every 2.5 to 5 s, without end.

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "story/Car.h"

namespace vk {

class AutoCarController : public Component {
    VK_REFLECTABLE;

public:
    AutoCarController() = default;
    AutoCarController(const AutoCarController&) = default;

    void Drive();
    void OnArrived(GameObject* sender);

protected:
    void OnEnable() override;

private:
    Routine IEDrive();

    Ref<Transform> _startPoint;
    Ref<Transform> _finalPoint;
    Ref<GameObject> _carObj;
    bool _onAwake = true;
    RunTime<Ref<Component>> _car;
};

}  // namespace vk
