#pragma once
// The booth's quick-time panel as a story task drives it: shown with a countdown of the task's time and
// hidden when the task is over. The booth's QtePanelController implements it.

namespace vk {

class IQtePanelController {
public:
    virtual ~IQtePanelController() = default;

    // Shows the panel and counts down `durationSeconds`.
    virtual void StartTimer(float durationSeconds) = 0;
    // Stops the countdown and hides the panel.
    virtual void StopTimer() = 0;
};

}  // namespace vk
