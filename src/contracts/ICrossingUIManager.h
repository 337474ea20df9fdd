#pragma once
// The booth interface's buttons the visit shows and hides (the chip scanner's button). The desk's
// CrossingUIManager implements it.

#include "engine/object/SceneQuery.h"

namespace vk {

class ICrossingUIManager {
public:
    virtual ~ICrossingUIManager() = default;

    static ICrossingUIManager* Find() { return FindFirstObjectByType<ICrossingUIManager>(); }

    // Show or hide the chip scanner's button (only when the scanner's button object is active).
    virtual void TryToShowScanForChipBtn() = 0;
    virtual void TryToHideScanForChipBtn() = 0;
};

}  // namespace vk
