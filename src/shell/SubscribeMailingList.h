#pragma once
// The menu's slide-out mailing-list tab: the first tap slides it out, a tap on the open tab opens the sign-up
// form (once done, remembered for the install). Until then the closed tab gives a shake now and then.

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"

namespace vk {

class SubscribeMailingList : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* ClickedPreference = "PlayerClickedMailingListBtn";
    static constexpr float ClosedX = 39;
    static constexpr float OpenX = -161;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr int ShakeAttempts = 20;

    void Init();
    void Clicked();
    void Open();
    void Close();
    bool IsOpen() const { return _isOpen; }
    bool PlayerClickedBtn() const { return _playerClickedBtn; }

    Ref<RectTransform> _rect;
    Ease _easeType = Ease::InBack;
    float _shakeTime = 1;
    int _shakeSrength = 10;

protected:
    // The tab sets itself up as it starts on the menu.
    void Start() override { Init(); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine IEShake();

    bool _playerClickedBtn = false;
    bool _isOpen = false;
};

}  // namespace vk
