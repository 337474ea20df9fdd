#pragma once
// The outside panel above the booth screen: it slides down over the upper screen to show the square and back
// up again (taps on its two arrows, or calls), unless a scripted scene has locked it; and it plays the day
// opening: a cover on which the day's date is typed before the desk becomes usable.

#include <string>

#include "contracts/IOutsideLocationController.h"
#include "core/GameEventChannels.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldTextRenderer.h"

namespace vk {

class DragManager;

enum class OutSideAnimationType : int { None = -1, Open = 0, Close = 1 };

class OutsideLocationWindow : public Component, public IOutsideLocationWindow {
    VK_REFLECTABLE;

public:
    OutsideLocationWindow() = default;
    OutsideLocationWindow(const OutsideLocationWindow&) = default;

    void ShowOutsideLocation() override;
    void HideOutsideLocation() override;
    void LockWindow() { _windowIsLocked = true; }
    void UnLockWindow() { _windowIsLocked = false; }
    bool IsLocked() const { return _windowIsLocked; }
    void ShowOutsideLocation_StartDay();
    // The end of the day opening: the cover goes, the panel closes, the desk opens and the tutorial begins.
    void BottomCoverEndAnim();

    // The panel's y when closed (just above the screen) and open (hanging from the screen's top edge).
    float ClosedY() const;
    float OpenY() const;
    // The share of the screen height the open panel covers.
    float HeightRatio() const;
    bool IsOpen() const { return _isOpen; }
    float AnimTime() const { return anim_time_1; }
    bool DayOpeningDone() const { return _dayOpeningDone; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetUp();
    void Animate(OutSideAnimationType type);
    void SetDateTexts(const std::string& text);
    Routine IEStartDay();

    Ref<DragManager> _dragManager;
    Ref<BoolGameEvent> _outsideLocationShownEvent;
    Ref<Transform> _cube_for_scaling;
    Ref<GameObject> arrow_open;
    Ref<GameObject> arrow_close;
    Ref<GameObject> _opacityLeftSide;
    float anim_time_1 = 0.6f;
    Ref<Transform> booth_pad_x;
    float _delayBetweenLettersInSec = 0.02f;
    Ref<GameObject> bottom_cover;
    Ref<DateContainer> _originDate;
    Ref<IntVariable> _dayNumber;
    Ref<Transform> black_bg;
    Ref<WorldTextRenderer> date_tm;
    Ref<WorldTextRenderer> _dateRTL;
    Ref<SoundObject> _ousideSound;
    Ref<SoundObject> _typeMachineWriterSound;
    Ref<SoundObject> _drawerSound;

    RunTime<Ref<Camera>> _camera;
    RunTime<bool> _windowIsLocked;
    RunTime<bool> _isOpen;
    RunTime<bool> _dayOpeningDone;
};

}  // namespace vk
