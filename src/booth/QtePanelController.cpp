/*
 * Runs a countdown that StartTimer arms and Update advances. The elapsed time moves only while the
 * panel is active in the hierarchy, so hiding it or a parent freezes the count.
 */
#include "booth/QtePanelController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"

namespace vk {

VK_TYPE(QtePanelController, Component, _panel, _remainingTimeText, _remainingTimeProgressBarImage);

GameObject& QtePanelController::Panel() {
    GameObject* panel = _panel.Get();
    return panel ? *panel : gameObject();
}

bool QtePanelController::IsShown() const {
    const GameObject* panel = _panel.Get();
    return (panel ? panel : &gameObject())->activeInHierarchy();
}

void QtePanelController::StartTimer(float durationSeconds) {
    _durationTime = std::max(0.f, durationSeconds);
    _time = 0;
    Panel().SetActive(true);
}

void QtePanelController::StopTimer() {
    Panel().SetActive(false);
}

void QtePanelController::Update() {
    if (!IsShown()) return;
    // Tested before the division below, so a zero duration (0 >= 0) hides the panel and never
    // becomes a divisor.
    if (_time >= _durationTime) {
        // The bar was full last frame: the time is up.
        Panel().SetActive(false);
        return;
    }
    _time = std::min(_time + Time::DeltaTime(), _durationTime.Get());
    // Rounds down: with 5 s set and 0.1 s gone, 4.9 reads as 4, and the whole last second reads as
    // 0.
    const int secondsLeft = static_cast<int>(std::floor(_durationTime - _time));
    // Plain Latin digits in every language: the label is a timer, not text.
    if (UIText* label = _remainingTimeText.Get()) label->SetText(std::to_string(secondsLeft));
    if (Image* bar = _remainingTimeProgressBarImage.Get()) bar->SetFillAmount(_time / _durationTime);
}

}  // namespace vk
