#pragma once
// The back key (Escape on the desktop, the system back key on phones) does what the back or pause button of
// the screen in front does. Every screen sets the state when it opens; once per frame a press is sent to that
// screen. The first value, 0, matches no state, so the key does nothing until a screen has set one.

#include "core/IAndroidBackBtnManager.h"
#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class AndroidBackBtnManager : public PersistentBaseSingleton<AndroidBackBtnManager>,
                              public IAndroidBackBtnManager {
    VK_REFLECTABLE;

public:
    SectionState SectionSatus() const override { return _sectionSatus; }
    void SetSectionSatus(SectionState state) override { _sectionSatus = state; }

    // Ends the application.
    void Quit();

    // What one press does in the current state.
    void BackKeyPressed();

protected:
    void Update() override;

private:
    // Calls the back operation of the first live screen in front in that state; none: nothing.
    static bool CallBackOperationOf(SectionState state);

    SectionState _sectionSatus = SectionState::None;
};

}  // namespace vk
