#pragma once
// The booth's side window: the entrant in profile walks up to the booth window, grows as he comes close and
// fades out while his front look fades in; on leaving he walks away to the verdict's side. Between entrants
// a dark cover lies over the window and its lamp flickers with a buzz now and then.

#include <functional>
#include <string>
#include <vector>

#include "contracts/ISideViewController.h"
#include "desk/SideViewData.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/CharacterSpriteDataContainer.h"

namespace vk {

class Animator;
class AppearanceEntrant;
class BaseEntrantController;
class SoundObject;
class SpriteRenderer;
class Transform;

// The side figure's animator parameters.
struct EntrantAnimationKey {
    static constexpr const char* EnterFromLeftSide = "EnterFromLeftSide";
    static constexpr const char* ExitFromLeftSide = "ExitFromLeftSide";
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Exit = "Exit";
};

class SideViewController : public Component, public ISideViewController {
    VK_REFLECTABLE;

public:
    static constexpr float OffLeftX = -6.26f;
    static constexpr float OffRightX = 6;
    static constexpr float DefaultFaceX = 4.29f;

    SideViewController() = default;
    SideViewController(const SideViewController&) = default;

    void Initialize(float targetTopHeadPosY, GameObject* entrantObj) override;
    void OnEntrantEntering() override;
    void ShowBlackDarkness() override;
    void ShowSideViewForExit(bool exitFromLeftSide, IConversationController* finalConversationController,
                             int verificationType) override;

    // The world x the walk-in aims at: the look's face (or a scripted look's body).
    static float FacePositionX(const AppearanceEntrant& look, bool hasCustomLook);
    // The figure for the entrant's look (null when the container holds none): in his family's list, the
    // first that fits the hair the catalogue finds in his front look, else the list's first.
    const SideViewData* ChooseFigure() const;
    bool LampBlinkingAllowed() const { return _lampBlinkingAllowed; }
    SoundObject* BuzzSound() const { return _buzzSound.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The first of the drawn sprite ids that the catalogue lists as a hair, or "".
    std::string HairSprite(const std::vector<std::string>& drawn) const;
    void RotateSideViewRight(int visit);
    void ShowCharacterAfterEntering(int visit);
    void ExitSideView(int visit);
    void ExitSideViewAnimationEnd(int visit);
    void StartFinallyHimselfConversation();
    void Park();
    void SetLamps(Color color);
    void EnableLamps(bool on);
    std::vector<SpriteRenderer*> Lamps() const;
    struct Fade {
        Ref<SpriteRenderer> Renderer;
        Color From;
        Color To;
    };
    // Every renderer from its colour to its other one over 0.65 s, one step a frame; then `atEnd`.
    Routine IEFade(std::vector<Fade> fades, std::function<void()> atEnd);
    std::vector<Fade> LampFades(Color from, Color to) const;
    Routine IELampFlicker();

    Ref<SideViewDataContainer> _sideViewDataContainer;
    Ref<CharacterSpriteDataContainer> _characterSpriteDataContainer;
    Ref<Animator> _bodyAndHeadAnimator;
    Ref<SpriteRenderer> _sidViewBodyAndHeadSR;
    Ref<SpriteRenderer> _blackDarknessSR;
    Ref<SpriteRenderer> _lampSR;
    Ref<SpriteRenderer> _lampSRLux;
    Ref<SpriteRenderer> _lampSRJap;
    Ref<SpriteRenderer> _lampSRChr1;
    Ref<SpriteRenderer> _lampSRChr2;
    Ref<SpriteRenderer> _lampSRChr3;
    Ref<SpriteRenderer> _lampSRChr4;
    float _minBlinkDelay = 4;
    float _maxBlinkDelay = 12;
    int _minblinkCount = 2;
    int _maxblinkCount = 5;
    float _hideBlankDelay = 0.06f;
    float _showBlankDelay = 0.09f;
    Ref<SoundObject> _buzzSound;
    float _rapidTimeScale = 5;

    RunTime<Vector3, 0.98f, 0.98f, 0.98f> _sideViewFirstScale;
    RunTime<Vector3, 1.15f, 1.15f, 1.15f> _sideViewFinalScale;
    RunTime<float, 4.5f> _targetTopHeadPosY;
    RunTime<bool> _exitFromLeftSide;
    RunTime<bool, true> _lampBlinkingAllowed;
    RunTime<Ref<GameObject>> _currentEntrantObj;
    RunTime<Ref<BaseEntrantController>> _entrantController;
    RunTime<Ref<AppearanceEntrant>> _appearanceEntrant;
    RunTime<Ref<::vk::AnimatorController>> _tempAnimatorController;
    RunTime<IConversationController*> _finalConversationController;
    RunTime<Ref<Object>>
        _finalConversationObject;  // keeps the pointer above honest: empty once its object is gone
    RunTime<int, -1> _verificationType;
    // Each walk-in starts a new visit; steps of an earlier visit that finish late (a walk-out tween, a
    // fade) find the number changed and leave the new figure alone.
    RunTime<int> _visit;
    // The entrant whose walk-out has begun and not yet ended; reported as exited even when a new walk-in
    // cuts his walk short.
    RunTime<Ref<BaseEntrantController>> _leaving;
};

}  // namespace vk
