#pragma once
// A car outside: drives from point to point in a drawn time with an ease, stops for obstacles on its layers
// (or runs them over, or ignores them, by its collision action) and reports its arrival.

#include <functional>

#include "core/FloatRange.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflectable.h"
#include "engine/tween/Ease.h"

namespace vk {

// The arrival callback gets the car's object.
using CarArrivedAction = std::function<void(GameObject* sender)>;

class ICar {
public:
    virtual ~ICar() = default;
    virtual void ResetCar() = 0;
    virtual void DriveTo(Transform* targetPoint, CarArrivedAction arrived) = 0;
    virtual void Drive(float delay, Transform* startPoint, Transform* targetPoint,
                       CarArrivedAction arrived) = 0;
    virtual void StopCar() = 0;
};

enum class CarCollisionAction : int { None = -1, Stop = 0, Kill = 1, Ignore = 2 };

// The car on a car object (the component that is an ICar), or null with an error naming the owner.
Component* FindCarOn(const Ref<GameObject>& carObj, const Component& owner);
inline ICar* CarOf(const Ref<Component>& car) {
    return car ? dynamic_cast<ICar*>(car.Get()) : nullptr;
}

// The cars' ease numbers as the car content stores them (14 is in-out sine), in our eases.
Ease CarEase(int easeType);

class Car : public Component, public ICar {
    VK_REFLECTABLE;

public:
    Car() = default;
    Car(const Car&) = default;

    void ResetCar() override;
    void DriveTo(Transform* targetPoint, CarArrivedAction arrived) override;
    void Drive(float delay, Transform* startPoint, Transform* targetPoint, CarArrivedAction arrived) override;
    void StopCar() override;
    float GetDurationTime() const;

    bool IsMoving() const { return _isMoving; }
    bool IsActive() const { return _isActive; }

protected:
    void OnEnable() override { ResetCar(); }
    void Update() override;

private:
    void ArriveTarget();
    void DriveFrom(float delay, Vector3 start);

    Ref<Transform> _initialPoint;
    int _easeType = 14;
    int _layerMask = 0;
    FloatRange _durationTimeRange{2, 2.5f};
    CarCollisionAction _carCollisionAction = CarCollisionAction::Stop;

    RunTime<Ref<Collider2D>> _collider;
    RunTime<Ref<Transform>> _targetPoint;
    RunTime<bool> _isMoving;
    RunTime<bool> _isActive;
    RunTime<CarArrivedAction> _arrivedCallback;
};

}  // namespace vk
