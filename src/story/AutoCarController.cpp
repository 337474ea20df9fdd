/*
 * Runs an endless chain of passes: enabling finds the car, Drive starts a routine that waits and
 * then sends the car off, and the arrival callback calls Drive again.
 */
#include "story/AutoCarController.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(AutoCarController, Component, _startPoint, _finalPoint, _carObj, _onAwake);
VK_METHODS(AutoCarController, Drive);

void AutoCarController::OnEnable() {
    _car = FindCarOn(_carObj, *this);
    if (_onAwake) Drive();
}

void AutoCarController::Drive() {
    // A second call during the wait replaces the pending pass instead of adding one.
    StopAllRoutines();
    StartRoutine(IEDrive());
}

Routine AutoCarController::IEDrive() {
    co_await WaitSeconds(Random::Range(2.5f, 5.0f));
    if (ICar* car = CarOf(_car))
        car->Drive(0, _startPoint.Get(), _finalPoint.Get(),
                   [this](GameObject* sender) { OnArrived(sender); });
}

void AutoCarController::OnArrived(GameObject*) {
    Drive();
}

}  // namespace vk
