/*
 * Drives one car between three points through the ICar looked up when the component is enabled;
 * without a car, both drives do nothing and their callbacks are not called.
 */
#include "story/ParkableCarController.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(ParkableCarController, Component, _startPoint, _finalPoint, _parkPoint, _carObj);

void ParkableCarController::OnEnable() {
    _car = FindCarOn(_carObj, *this);
}

void ParkableCarController::Park(CarArrivedAction parked, float delay) {
    if (ICar* car = CarOf(_car)) car->Drive(delay, _startPoint.Get(), _parkPoint.Get(), std::move(parked));
}

void ParkableCarController::DriveToFinalPoint(CarArrivedAction finished) {
    ICar* car = CarOf(_car);
    if (!car) return;
    // The caller's callback runs before the reset, so it still finds the car where the drive
    // ended.
    car->DriveTo(_finalPoint.Get(), [this, finished = std::move(finished)](GameObject* sender) {
        if (finished) finished(sender);
        ResetCarPosition(sender);
    });
}

void ParkableCarController::ResetCarPosition(GameObject*) {
    if (_carObj && _startPoint) _carObj->transform().SetPosition(_startPoint->position());
}

}  // namespace vk
