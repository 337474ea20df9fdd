#pragma once
// A screen the back key reaches: the back-key state it sets when it opens, and the operation its own back
// button calls. While that state is current, the shell's back-key manager calls the operation of the first
// live screen that names it (the booth, the pause menu and the first menu are the manager's own cases).

#include "core/IAndroidBackBtnManager.h"

namespace vk {

class IBackOperation {
public:
    using SectionState = IAndroidBackBtnManager::SectionState;

    virtual ~IBackOperation() = default;

    // The state in which this screen is in front.
    virtual SectionState BackKeyState() const = 0;
    // What the screen's own back button does.
    virtual void BackBtnClicked() = 0;
};

}  // namespace vk
