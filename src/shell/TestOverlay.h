#pragma once
// What both testers' overlays do when they open: hide themselves outside test mode (they keep answering their
// callers), restart the frame-rate counter and show only their "show" button.

#include "core/GameConfig.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "shell/FrameRateCounter.h"
#include "shell/UiHelpers.h"

namespace vk::shell {

inline void OpenTestOverlay(GameObject& overlay, FrameRateCounter& counter, const Ref<GameObject>& showButton,
                            const Ref<GameObject>& hideButton, const Ref<GameObject>& panel) {
    const GameConfig* config = GameConfig::GetInstance();
    if (!config || !config->IsTestMode) overlay.SetActive(false);
    counter.Reset();
    SetShown(showButton, true);
    SetShown(hideButton, false);
    SetShown(panel, false);
}

}  // namespace vk::shell
