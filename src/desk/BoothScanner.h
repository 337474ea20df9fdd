#pragma once
// What the body scanner and the chip scanner share: the on-screen button that slides in from the right edge
// and out again, the capture animation in the booth (doors, a white flash, sounds) and the printed picture
// that enters the desk as a pair of forms.

#include <functional>
#include <memory>
#include <vector>

#include "core/GameEventChannels.h"
#include "core/SoundObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace vk {

class BoothScanner : public Component {
    VK_REFLECTABLE;

public:
    BoothScanner() = default;
    BoothScanner(const BoothScanner&) = default;

    // Steps of the capture; the animation calls the sounds (and the derived scanner's produce step).
    void ShowCaptureImage();
    void PlayCurtainSound();
    void PlayFlashSound();

    bool ButtonVisible() const { return _uiBtnIsVisibleOnScreen; }
    // The scanner's own button (a player presses it once it has slid in).
    GameObject* ScanButton() const {
        RectTransform* rect = ButtonRect();
        return rect ? &rect->gameObject() : nullptr;
    }
    bool ButtonSliding() const { return _sliding; }

protected:
    // The rectangle of the scanner's own button.
    virtual RectTransform* ButtonRect() const = 0;
    void ParkButton();
    // Slides the button in or out (one third of a second); `done` runs when a slide-out has ended.
    void SlideButton(bool show, std::function<void()> done = {});

    Ref<AnimatorController> _animatorController;
    Ref<Animator> _animator;
    Ref<Transform> DoorLeft;
    Ref<Transform> DoorRight;
    Ref<SpriteRenderer> WhiteFlashSR;
    Ref<SoundObject> _activeSound;
    Ref<SoundObject> _uiSound;
    Ref<SoundObject> _curtainSound;
    Ref<SoundObject> _flashSound;
    Ref<SoundObject> _flashChargingSound;
    bool _uiBtnIsVisibleOnScreen = false;

private:
    Routine IESlide(bool show, std::function<void()> done);
    bool _sliding = false;
    RoutineHandle _slide;
};

// What the two printed pictures share: the pair of forms, its print onto the desk and its removal.
class ScanPicture : public Component {
    VK_REFLECTABLE;

public:
    ScanPicture() = default;
    ScanPicture(const ScanPicture&) = default;

    GameObject* LargeForm() const;
    GameObject* SmallForm() const;

protected:
    SpriteRenderer* LargeRenderer() const { return _large.Get(); }
    // Puts the large form on the desk, announces both forms and slides the picture out of the printer; `done`
    // runs when the slide ends.
    void Print(Sprite* front, std::function<void()> done = {});
    // Both forms leave the desk (they fall) and are parked off screen 0.7 s later; `spawnPoints`' children
    // hide.
    void Remove(const std::vector<Ref<Transform>>& spawnPoints);
    // One child of the point, drawn uniformly, shown; null when it has none.
    static GameObject* ShowOneOf(Transform* spawnPoint);
    static void HideChildren(Transform* spawnPoint);

    Ref<ItemsChangedGameEvent> _itemsChangedGameEvent;
    Ref<Transform> _invisiblePoint;
    Ref<Transform> _topDeskPoint;
    Ref<SpriteRenderer> _large;
    Ref<Transform> _small;
    Ref<SoundObject> _printSound;

private:
    Routine IEPark();
    void Park();
    RoutineHandle _park;
};

}  // namespace vk
