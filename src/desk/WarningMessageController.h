#pragma once
// Prints the warning letter onto the desk for every wrong verdict: why it was wrong and, in red, how many
// mistakes are still free today, that the next one costs, or what this one costs. In the sea-border story a
// mistake beyond the allowance costs the job: the player is fired a few seconds after the letter.

#include <string>
#include <vector>

#include "contracts/IWarningMessageController.h"
#include "desk/ItemGroupData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"

namespace vk {

class CameraAdjuster;
class IntVariable;
class SoundObject;
class StoryEndedEvent;
class Transform;

class WarningMessageController : public Component, public IWarningMessageController {
    VK_REFLECTABLE;

public:
    static constexpr float FiringDelay = 6;

    WarningMessageController() = default;
    WarningMessageController(const WarningMessageController&) = default;

    void DisplayWarning(const std::vector<std::string>& messages, int remainingValidWrongVerification,
                        MainStoryName mainStoryName) override;

    // The letter's text for the first message and the day's counters.
    std::string ComposeText(const std::string& message, int remainingValidWrongVerification,
                            MainStoryName mainStoryName);
    const ItemGroupData& LastLetter() const { return groupData; }
    bool IsFined() const { return _isFined; }

protected:
    void OnEnable() override;

private:
    Routine IEPrint(Ref<GameObject> letter);
    Routine IEFire(float delay);
    // Whether the counters already place today's latest wrong verdict beyond the allowance.
    bool CountersSayFined(int day) const;
    int PenaltyOfToday(int day) const;
    int Day() const;

    std::string _warningTemplateName = "WarningLetter";
    Ref<IntVariable> _dayNumber;
    Ref<StoryEndedEvent> _storyEndedEvent;
    Ref<Transform> _warningLetterSpawnPoint;
    Ref<Transform> _invisiblePoint;
    Ref<CameraAdjuster> _cameraAdjuster;  // none: the booth's one
    Ref<SoundObject> _printSound;

    RunTime<bool> _isFined;
    RunTime<bool> _firing;  // the sea-border story fires the player once
    RunTime<ItemGroupData> groupData;
};

}  // namespace vk
