#pragma once
// Picks the day clock's real duration by mode, story and day, and drives the clock from the entrants: the
// first entrant of the day begins it, an entrant who should cost no time pauses it until he leaves.

#include <vector>

#include "contracts/EntrantExitedEventData.h"
#include "contracts/IClockController.h"
#include "contracts/NextEntrantEventData.h"
#include "core/BaseSingleton.h"
#include "core/MainStoryName.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class IClock;
class IntVariable;

class ClockController : public BaseSingleton<ClockController>, public IClockController {
    VK_REFLECTABLE;

public:
    struct StoryRealDurationInMinutes {
        ::vk::MainStoryName MainStoryName{};
        std::vector<float> List;  // real minutes per day index
    };

    ClockController() = default;
    ClockController(const ClockController&) = default;

    // Once per booth day, before the day manager activates or deactivates the clock.
    void Init() override;
    void OnNextEntrant(GameObject* sender, const NextEntrantEventData& data);
    void OnEntrantExited(GameObject* sender, const EntrantExitedEventData& data);

    // The clock found by Init; null before it or once the clock is gone.
    IClock* GetClock() const;

private:
    Ref<GameObject> _clockObj;
    Ref<IntVariable> _dayNumber;
    std::vector<StoryRealDurationInMinutes> _storyRealDurationInMinutesList;
    std::vector<float> _mainStoryRealDurationInMinutesList;  // designer field; nothing reads it
    std::vector<float> _casualRealDurationInMinutesList;

    RunTime<std::vector<float>> _realDurationInMinutesList;
    RunTime<Ref<Component>> _clock;
    RunTime<bool> _isStarted;
};

}  // namespace vk
