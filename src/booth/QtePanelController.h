#pragma once
// The booth's countdown panel for the moments the player must act within seconds: a label with the whole
// seconds left (in Latin digits) and a bar that fills as the time runs out. It counts on game time while the
// panel is shown and hides the panel the frame after the bar is full. The controller stays on an active
// object so the story's tasks find it while the panel is hidden; without a panel it shows and hides its own
// object.

#include "contracts/IQtePanelController.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace vk {

class QtePanelController : public Component, public IQtePanelController {
    VK_REFLECTABLE;

public:
    QtePanelController() = default;
    QtePanelController(const QtePanelController&) = default;

    // Shows the panel and counts `durationSeconds` down from the start.
    void StartTimer(float durationSeconds) override;
    // Hides the panel at once.
    void StopTimer() override;

    bool IsShown() const;
    float ElapsedTime() const { return _time; }
    float DurationTime() const { return _durationTime; }

protected:
    void Update() override;

private:
    GameObject& Panel();

    Ref<GameObject> _panel;
    Ref<UIText> _remainingTimeText;
    Ref<Image> _remainingTimeProgressBarImage;

    RunTime<float> _time;
    RunTime<float> _durationTime;
};

}  // namespace vk
