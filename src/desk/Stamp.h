#pragma once
// The stamp bar at the right edge of the booth screen. Its handle slides it open over the desk; its deny and
// approve buttons press the chosen skin's stamp down, and when the passport's stamp place lies under the
// button's mark the mark is printed on the passport and the verdict written into the shared verdict.

#include <string>
#include <vector>

#include "contracts/IPlayerInventory.h"
#include "contracts/ITutorialController.h"
#include "contracts/PassportVerificationData.h"
#include "core/SoundObject.h"
#include "desk/PassportModifierSystem.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace vk {

class Stamp : public Component {
    VK_REFLECTABLE;

public:
    enum class StampBtn : int { Approve = 0, Reject = 1 };

    // The button objects and press heights of one stamp skin.
    struct StampAnimObjects {
        SkinStampType StampType = SkinStampType::Default;
        Ref<GameObject> RejectBtn;
        Ref<GameObject> RejectTopBtn;
        Ref<GameObject> ApproveBtn;
        Ref<GameObject> ApproveTopBtn;
        float MinY_Btn = 0;
        float MaxY_Btn = 0;
        float MinY_TopBtn = 0;
        float MaxY_TopBtn = 0;
    };

    Stamp() = default;
    Stamp(const Stamp&) = default;

    bool StampIsOpen() const { return _stampIsOpen; }
    void OpenStamp();
    void CloseStamp();
    // The listener of the close-stamp flag.
    void OnCloseStamp(GameObject* sender, bool shouldClose);
    void OnRejectButtonClick();
    void OnApproveButtonClick();
    void OnStampClick();
    // Starts the stamping check of the mark after `delay` seconds.
    void CheckStamp(SpriteRenderer* spriteRenderer, bool isApproved, float delay);
    void RejectButtonPressed() { _rejectButtonAnimFinished = true; }
    void ApproveButtonPressed() { _approveButtonAnimFinished = true; }
    // Where a passport lies under the open bar (for the automatic player).
    Vector3 GetUnderStampWorldPoint() const;
    // The bar's opening, the two press animations and the delay before a press: the automatic player waits
    // them.
    float Stamp1AnimTime1() const { return stamp1_anim_time_1; }
    float Stamp1AnimTime2() const { return stamp1_anim_time_2; }
    float Stamp1AnimTime3() const { return stamp1_anim_time_3; }
    float DelayStamp() const { return delay_stamp; }
    // Where the approve or deny mark prints, as the bar stands now.
    Bounds MarkBounds(bool isApproved) const {
        const SpriteRenderer* mark = isApproved ? green_stamp_bound_sr.Get() : red_stamp_bound_sr.Get();
        return mark ? mark->bounds() : Bounds{};
    }
    void SetOpenStampTutorial(ITutorial* tutorial) { _openStampTutorial = tutorial; }
    void SetPressAnyButtonStampTutorial(ITutorial* tutorial, GameObject* passportObj);

    // The bar's scale on narrow screens: 0.9 x (aspect / (16/9)) below 16:9, else 1.
    static float ComputeRatio();
    float ClosedX() const { return stamp_closed_x; }
    Sprite* MarkSprite(bool isApproved) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowOutlinesUntilStamped();
    void InitializeStamp();
    void Animate(bool isApproved);
    const StampAnimObjects* SkinObjects() const;
    Routine IECheckStamp(Ref<SpriteRenderer> mark, bool isApproved, float delay);
    Routine IECloseLater(float delay);
    void PlaySound(const Ref<SoundObject>& sound) const;
    void Slide(float x);

    std::vector<StampAnimObjects> StampAnimObjectsList;
    Ref<PassportModifierSystem> _passportModifierSystem;
    Ref<SpriteRenderer> red_stamp_bound_sr;
    Ref<SpriteRenderer> green_stamp_bound_sr;
    Ref<Sprite> DeniedPerfaImage;
    Ref<Sprite> ApprovedPerfaImage;
    Ref<Sprite> DeniedArabicImage;
    Ref<Sprite> ApprovedArabicImage;
    Ref<Sprite> DeniedImage;
    Ref<Sprite> ApprovedImage;
    float stamp1_pad_x = 0;
    float expand_x = 0;
    Ref<PassportVerificationData> _passportVerificationType;
    Ref<Transform> _booth_pad_x;
    float stamp1_anim_time_1 = 0.4f;
    float stamp1_anim_time_2 = 0.15f;
    float stamp1_anim_time_3 = 0.2f;
    float delay_stamp = 0.1f;
    Ref<SoundObject> _stampOpenSound;
    Ref<SoundObject> _stampCloseSound;
    Ref<SoundObject> _stampPressedSound;
    Ref<SoundObject> _stampUpSound;
    Ref<Camera> _camera;

    Ref<ITutorial> _openStampTutorial;
    Ref<ITutorial> _pressAnyButtonStampTutorial;
    Ref<GameObject> _passportObj;
    bool _stampIsOpen = false;
    bool _rejectButtonAnimFinished = true;
    bool _approveButtonAnimFinished = true;
    float stamp_closed_x = 0;
    Ref<GameObject> _stampButtonObj_Anim;
    Ref<GameObject> _topStampButtonObj_Anim;
};

// The passport's stamp place and the mark printed on it (on the passport's desk form).
class PassportStamp : public Component {
    VK_REFLECTABLE;

public:
    PassportStamp() = default;
    PassportStamp(const PassportStamp&) = default;

    // At least one corner of `target` lies inside the stamp place, edges included.
    bool Intersects(const Bounds& target) const;
    void SetStampSprite(bool isApproved, Vector3 position);
    static bool PointIsInside(const Bounds& bounds, Vector3 point);
    bool IsInsideStampPlace(const Bounds& target) const;
    SpriteRenderer* PrintedMark() const { return _stampSpriteRenderer.Get(); }

protected:
    void OnEnable() override;

private:
    Bounds Place() const;

    Ref<SpriteRenderer> _stampSpriteRenderer;
    Ref<Sprite> _rajectedSprite;
    Ref<Sprite> _approvedSprite;
    Ref<SpriteRenderer> _renderer;
    Ref<Stamp> _stamp;
};

}  // namespace vk
