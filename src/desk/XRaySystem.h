#pragma once
// The booth's body scanner and chip scanner with their printed pictures. The body scanner settles a weight
// difference: after a right weight declaration its button comes; the scan shows a weapon, an implant, the toy
// or a carried thing. The chip scanner shows whether the entrant carries an implanted chip, which makes him
// arrestable.

#include <vector>

#include "contracts/IDailyRegulationSystem.h"
#include "contracts/ITutorialController.h"
#include "contracts/IXRaySystem.h"
#include "core/SpriteLists.h"
#include "desk/BoothScanner.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Selectable.h"
#include "papers/ConversationType.h"
#include "papers/DiscrepancyType.h"
#include "papers/EntrantEnums.h"

namespace vk {

// The body picture: front and back views and the overlay of what the scan found.
class XRayImage : public ScanPicture {
    VK_REFLECTABLE;

public:
    struct CustomThing {
        XRayCustumThing Type = XRayCustumThing::None;
        Ref<GameObject> Obj;
    };

    XRayImage() = default;
    XRayImage(const XRayImage&) = default;

    void Initialize(Sprite* frontXRaySprite, Sprite* backXRaySprite);
    void ShowXRayImage();
    void ShowXRayImageWithWeapon();
    void ShowXRayImageWithImplant();
    void ShowXRayImageWithToy();
    void ShowXRayImageWithCustomThing(XRayCustumThing customThing);
    // The player taps the picture: the other view, the found thing seen on the front only.
    void ChangeXRayImageView();
    void Deactivate();

    bool ImageHasFrontView() const { return _imageHasFrontView; }
    GameObject* CurrentAdditionalObj() const { return _currentAdditionalObj.Get(); }

private:
    void ShowWith(GameObject* overlay);

    Ref<Transform> _weaponSpawnPointTransform;
    Ref<Transform> _implantSpawnPointTransform;
    Ref<Transform> _customSpawnPointTransform;
    std::vector<CustomThing> _customThings;
    Ref<GameObject> _toy;
    bool _imageHasFrontView = true;
    Ref<Sprite> _frontXRaySprite;
    Ref<Sprite> _backXRaySprite;
    Ref<GameObject> _currentAdditionalObj;
};

// The chip picture: the front view and a chip when the entrant carries one.
class XRayImageForChip : public ScanPicture {
    VK_REFLECTABLE;

public:
    XRayImageForChip() = default;
    XRayImageForChip(const XRayImageForChip&) = default;

    void Initialize(Sprite* frontXRaySprite, bool isEquippedWithChip);
    void ShowXRayImageWithChip(bool isEquippedWithChip);
    void ShowXRayImageForChip();
    // The end of the print: a chip found on the entrant still at the booth brings the arrest button.
    void XrayImageForChipAnimationFinished();
    void Deactivate();

    GameObject* CurrentAdditionalObj() const { return _currentAdditionalObj.Get(); }

private:
    Ref<Transform> _chipSpawnPointTransform;
    Ref<Sprite> _frontXRayForChipSprite;
    Ref<GameObject> _currentAdditionalObj;
    bool _isEquippedWithChip = false;
    int _entrantIdxBeforeShowingImage = -1;
};

class XRaySystem : public BoothScanner, public IXRaySystem {
    VK_REFLECTABLE;

public:
    XRaySystem() = default;
    XRaySystem(const XRaySystem&) = default;

    void Initialize(TrivialDiscrepancyType trivialDiscrepancyType, bool caringCustomThing,
                    XRayCustumThing custumThing, DiscrepancyType discrepancyType, int appearanceGroup,
                    IDailyRegulationSystem* dailyRegulationSystem) override;
    void Activate() override { _isActive = true; }
    void Deactivate() override;
    void ShowXRayBtn() override;
    void HideXRayBtn();
    // The weight buttons' detection event.
    void OnWeightDiscrepancyButtonClicked(bool trivialDiscrepancyDetected, ConversationType conversationType);
    // The scan button.
    void OperateXRaySystem();
    void ProduceXRayImage();
    void SetScanTutorial(ITutorial* tutorial) { _scanTutorial = tutorial; }

    bool IsRunning() const { return _isXRayRunning; }
    // The weapon is declared only once a picture shows it: its button takes a press from then on.
    bool WeaponDeclarable() const {
        return _weightAndXRayDiscrepancyDetectorButton &&
               _weightAndXRayDiscrepancyDetectorButton->interactable();
    }
    XRayImage* Image() const { return _xRayImage.Get(); }

protected:
    void OnEnable() override { DeactivateXRaySystem(); }
    RectTransform* ButtonRect() const override { return _xRayButtonRect.Get(); }

private:
    void DeactivateXRaySystem();

    Ref<RectTransform> _xRayButtonRect;
    Ref<Selectable> _weightDiscrepancyDetectorOnIdCardButton;
    Ref<Selectable> _weightDiscrepancyDetectorOnIdentityButton;
    Ref<Selectable> _weightAndXRayDiscrepancyDetectorButton;
    Ref<XRayImage> _xRayImage;
    Ref<SpriteDataList> _xrayFrontSpriteList;
    Ref<SpriteDataList> _xrayBackSpriteList;

    bool _isXRayRunning = false;
    bool _isActive = false;
    DiscrepancyType _discrepancyType = DiscrepancyType::None;
    TrivialDiscrepancyType _trivialDiscrepancyType = TrivialDiscrepancyType::None;
    bool _caringCustomThing = false;
    XRayCustumThing _custumThing = XRayCustumThing::None;
    int _appearanceGroup = 0;
    Ref<IDailyRegulationSystem> _dailyRegulationSystem;
    Ref<ITutorial> _scanTutorial;
};

class XRaySystemForChip : public BoothScanner, public IXRaySystemForChip {
    VK_REFLECTABLE;

public:
    XRaySystemForChip() = default;
    XRaySystemForChip(const XRaySystemForChip&) = default;

    void Initialize(bool isEquippedWithChip, int appearanceGroup) override;
    void Activate() override { _isActive = true; }
    void Deactivate() override;
    void ShowXRayBtnForChip() override;
    void HideXRayBtnForChip() override { HideXRayBtnForChip({}); }
    void HideXRayBtnForChip(std::function<void()> onComplete);
    // The chip-scan button.
    void OperateXRaySystemForChip();
    void ProduceXRayImageForChip();
    void SetScanForChipTutorial(ITutorial* tutorial) { _scanForChipTutorial = tutorial; }

    bool IsRunning() const { return _isXRayForChipRunning; }
    XRayImageForChip* Image() const { return _xRayImageForChip.Get(); }

protected:
    void OnEnable() override { DeactivateXRaySystemForChip(); }
    RectTransform* ButtonRect() const override { return _xRayButtonForChipnRect.Get(); }

private:
    void DeactivateXRaySystemForChip();

    Ref<RectTransform> _xRayButtonForChipnRect;
    Ref<XRayImageForChip> _xRayImageForChip;
    Ref<SpriteDataList> _xrayForChipFrontSpriteList;

    bool _isXRayForChipRunning = false;
    bool _isActive = false;
    bool _isEquippedWithChip = false;
    int _appearanceGroup = 0;
    Ref<ITutorial> _scanForChipTutorial;
};

}  // namespace vk
