/*
 * Runs two scanners of the same shape: Initialize resets the scanner and stores the entrant's
 * facts, a button slides in, a press slides it out and starts the capture, and the produce method
 * prints the picture with its overlay. The body scanner's button follows a conversation about a
 * weight difference, and its picture unlocks the weapon button. The chip scanner's picture can
 * activate the arrest system once its print ends. A running flag set by the press is cleared only
 * by deactivation, so each scanner gives one scan per setup. Callbacks hold a Ref to their owner
 * and check it before use.
 */
#include "desk/XRaySystem.h"

#include "booth/ArrestSystem.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/MyGameManager.h"
#include "contracts/IConversationController.h"
#include "desk/EntrantConversation.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(XRayImage::CustomThing, XRayImage::CustomThing, Type, Obj);
VK_TYPE(XRayImage, ScanPicture, _weaponSpawnPointTransform, _implantSpawnPointTransform,
        _customSpawnPointTransform, _customThings, _toy);
VK_METHODS(XRayImage, ChangeXRayImageView);
VK_TYPE(XRayImageForChip, ScanPicture, _chipSpawnPointTransform);
VK_METHODS(XRayImageForChip, XrayImageForChipAnimationFinished);
VK_TYPE(XRaySystem, BoothScanner, _xRayButtonRect, _weightDiscrepancyDetectorOnIdCardButton,
        _weightDiscrepancyDetectorOnIdentityButton, _weightAndXRayDiscrepancyDetectorButton, _xRayImage,
        _xrayFrontSpriteList, _xrayBackSpriteList);
VK_METHODS(XRaySystem, ShowXRayBtn, HideXRayBtn, OperateXRaySystem, ProduceXRayImage,
           OnWeightDiscrepancyButtonClicked);
VK_TYPE(XRaySystemForChip, BoothScanner, _xRayButtonForChipnRect, _xRayImageForChip,
        _xrayForChipFrontSpriteList);
VK_METHODS(XRaySystemForChip, ShowXRayBtnForChip, OperateXRaySystemForChip, ProduceXRayImageForChip);

namespace {

// With three pictures, index 1 gives the second, while 5 or -1 is logged and gives the first. A
// missing or empty list gives null without a log entry, so callers must accept a null sprite.
Sprite* SpriteAt(const Ref<SpriteDataList>& list, int idx) {
    if (!list || idx < 0 || idx >= static_cast<int>(list->Sprites.size())) {
        // A group without a picture is a data fault: the first picture stands in.
        if (list && !list->Sprites.empty()) {
            Log::Error("[XRay] no picture for the appearance group {}; showing the first", idx);
            return list->Sprites.front().Sprite.Get();
        }
        return nullptr;
    }
    return list->Sprites[static_cast<size_t>(idx)].Sprite.Get();
}

// Does nothing when there is no current conversation or it has no lines of this type, so a scan
// works the same for an entrant with nothing to say.
void PlayIfHeld(ConversationType type) {
    if (IConversationController* conversation = CurrentEntrantConversation();
        conversation && conversation->HasConversation(type))
        conversation->StartConversation(type, {}, {}, {}, true, {});
}

// The reference is cleared before the call, so a step finishes once, and a new step set during
// FinishTutorial is not wiped out afterwards.
void Finish(Ref<ITutorial>& step) {
    if (ITutorial* t = step.Get()) {
        step = nullptr;
        t->FinishTutorial();
    }
}

}  // namespace

// ---- The body picture ----

void XRayImage::Initialize(Sprite* frontXRaySprite, Sprite* backXRaySprite) {
    // Stores the two views without printing; the picture appears when one of the show methods
    // runs.
    _frontXRaySprite = frontXRaySprite;
    _backXRaySprite = backXRaySprite;
    _imageHasFrontView = true;
}

void XRayImage::ShowXRayImage() {
    _imageHasFrontView = true;
    Print(_frontXRaySprite.Get());
}

// Common end of the overlay variants. Everything from an earlier scan is hidden first and the
// chosen overlay is switched on after that, because it may sit under one of the points just
// hidden. A null overlay prints the body alone.
void XRayImage::ShowWith(GameObject* overlay) {
    for (const auto* point :
         {&_weaponSpawnPointTransform, &_implantSpawnPointTransform, &_customSpawnPointTransform})
        HideChildren(point->Get());
    if (_toy) _toy->SetActive(false);
    _currentAdditionalObj = overlay;
    if (overlay) overlay->SetActive(true);
    ShowXRayImage();
}

// ShowOneOf picks the overlay before ShowWith runs; ShowWith then hides the point's children again
// and switches the picked one back on.
void XRayImage::ShowXRayImageWithWeapon() {
    HideChildren(_weaponSpawnPointTransform.Get());
    ShowWith(ShowOneOf(_weaponSpawnPointTransform.Get()));
}

void XRayImage::ShowXRayImageWithImplant() {
    HideChildren(_implantSpawnPointTransform.Get());
    ShowWith(ShowOneOf(_implantSpawnPointTransform.Get()));
}

void XRayImage::ShowXRayImageWithToy() {
    ShowWith(_toy.Get());
}

// The first entry of a matching type wins, so a duplicate further down the list is not reached.
void XRayImage::ShowXRayImageWithCustomThing(XRayCustumThing customThing) {
    for (const auto& thing : _customThings)
        if (thing.Type == customThing) {
            ShowWith(thing.Obj.Get());
            return;
        }
    // A carried thing without its picture: the picture shows the body alone, and the data is told.
    Log::Error("[XRay] no overlay for the carried thing {}", static_cast<int>(customThing));
    ShowWith(nullptr);
}

// The overlay is toggled, not set from the view, so it relies on ShowWith having started with the
// front view and an active overlay: front and shown, back and hidden, front and shown again. The
// sprite is swapped directly, without a new print.
void XRayImage::ChangeXRayImageView() {
    _imageHasFrontView = !_imageHasFrontView;
    if (LargeRenderer())
        LargeRenderer()->SetSprite(_imageHasFrontView ? _frontXRaySprite.Get() : _backXRaySprite.Get());
    if (_currentAdditionalObj) _currentAdditionalObj->SetActive(!_currentAdditionalObj->activeSelf());
}

void XRayImage::Deactivate() {
    // Once the things under the points are removed, the remembered overlay must be dropped too, or
    // a later change of view would still reach for it.
    Remove({_weaponSpawnPointTransform, _implantSpawnPointTransform, _customSpawnPointTransform});
    _currentAdditionalObj = nullptr;
}

// ---- The chip picture ----

void XRayImageForChip::Initialize(Sprite* frontXRaySprite, bool isEquippedWithChip) {
    // The chip flag stored here is replaced by the argument of ShowXRayImageWithChip;
    // ShowXRayImageForChip on its own uses this one.
    _frontXRayForChipSprite = frontXRaySprite;
    _isEquippedWithChip = isEquippedWithChip;
}

// The end of the print leads to the arrest check. The callback holds a Ref because the picture may
// be gone before the print ends.
void XRayImageForChip::ShowXRayImageForChip() {
    Ref<XRayImageForChip> self(this);
    Print(_frontXRayForChipSprite.Get(), [self] {
        if (self) self->XrayImageForChipAnimationFinished();
    });
}

// The entrant's index is noted before the print starts, so that the end of the print can tell
// whether the same entrant is still there. Without a booth it is -1.
void XRayImageForChip::ShowXRayImageWithChip(bool isEquippedWithChip) {
    _isEquippedWithChip = isEquippedWithChip;
    const MyGameManager* booth = MyGameManager::GetInstance();
    _entrantIdxBeforeShowingImage = booth ? booth->CurrentEntrantIdx() : -1;
    ShowXRayImageForChip();
    HideChildren(_chipSpawnPointTransform.Get());
    _currentAdditionalObj = isEquippedWithChip ? ShowOneOf(_chipSpawnPointTransform.Get()) : nullptr;
}

// The print takes time, so the situation is checked again at its end. If the scan began with
// entrant 4 and entrant 5 now stands at the booth, the indices differ and nobody becomes
// arrestable. An entrant whose verification has finished is left alone as well; if no verification
// object is found, that check is passed over.
void XRayImageForChip::XrayImageForChipAnimationFinished() {
    if (!_isEquippedWithChip) return;
    const MyGameManager* booth = MyGameManager::GetInstance();
    if (!booth || !booth->CurrentEntrantAtOffice ||
        booth->CurrentEntrantIdx() != _entrantIdxBeforeShowingImage)
        return;
    const auto* check = FindFirstObjectByType<EntrantVerificationInteraction>();
    if (check && check->InteractionFinished()) return;
    if (ArrestSystem* arrest = ArrestSystem::GetInstance()) {
        DiscrepancyDetectedData data;
        data.IsCorrectDetection = true;
        arrest->TryActivateArrestSystem(data, false, true);
    }
}

void XRayImageForChip::Deactivate() {
    Remove({_chipSpawnPointTransform});
    _currentAdditionalObj = nullptr;
}

// ---- The body scanner ----

void XRaySystem::DeactivateXRaySystem() {
    // Shared by OnEnable, Initialize and Deactivate. Clearing the running flag is what permits
    // another scan.
    ParkButton();
    _isXRayRunning = false;
    if (_xRayImage) _xRayImage->Deactivate();
}

// The reset comes first so that nothing of the previous entrant's scan remains. The scanner stays
// inactive until Activate, and until then weight declarations are ignored. Both weight buttons are
// enabled, while the weapon button waits for a picture.
void XRaySystem::Initialize(TrivialDiscrepancyType trivialDiscrepancyType, bool caringCustomThing,
                            XRayCustumThing custumThing, DiscrepancyType discrepancyType, int appearanceGroup,
                            IDailyRegulationSystem* dailyRegulationSystem) {
    DeactivateXRaySystem();
    _trivialDiscrepancyType = trivialDiscrepancyType;
    _caringCustomThing = caringCustomThing;
    _custumThing = custumThing;
    _discrepancyType = discrepancyType;
    _appearanceGroup = appearanceGroup;
    _dailyRegulationSystem = dailyRegulationSystem;
    _isActive = false;
    if (_xRayImage)
        _xRayImage->Initialize(SpriteAt(_xrayFrontSpriteList, appearanceGroup),
                               SpriteAt(_xrayBackSpriteList, appearanceGroup));
    for (const auto* b :
         {&_weightDiscrepancyDetectorOnIdCardButton, &_weightDiscrepancyDetectorOnIdentityButton})
        if (*b) (*b)->SetInteractable(true);
    if (_weightAndXRayDiscrepancyDetectorButton)
        _weightAndXRayDiscrepancyDetectorButton->SetInteractable(false);
}

void XRaySystem::Deactivate() {
    _isActive = false;
    DeactivateXRaySystem();
}

// Returns early only for a button that is visible and at rest; one caught in mid-slide is sent in
// again, which lets this call overrule a running HideXRayBtn.
void XRaySystem::ShowXRayBtn() {
    if (ButtonVisible() && !ButtonSliding()) return;
    SlideButton(true);
}

void XRaySystem::HideXRayBtn() {
    if (!ButtonVisible() && !ButtonSliding()) return;
    SlideButton(false);
}

// Ignored before activation and once a scan has begun. A right declaration brings the scan button
// when the conversation reports its end, whatever result it passes; a wrong one plays the
// conversation and nothing more.
void XRaySystem::OnWeightDiscrepancyButtonClicked(bool trivialDiscrepancyDetected,
                                                  ConversationType conversationType) {
    if (_isXRayRunning || !_isActive) return;
    ConversationFinishedAction finished;
    if (trivialDiscrepancyDetected) {
        Ref<XRaySystem> self(this);
        finished = [self](bool) {
            if (self) self->ShowXRayBtn();
        };
    }
    PlayEntrantConversation(conversationType, std::move(finished));
}

// The running flag is set before anything else, so a second press during the slide is dropped. The
// scan is reported to the daily regulation at the press, while the capture waits until the button
// has slid out.
void XRaySystem::OperateXRaySystem() {
    if (_isXRayRunning) return;
    _isXRayRunning = true;
    if (_dailyRegulationSystem) _dailyRegulationSystem->EntrantScanned(true);
    Ref<XRaySystem> self(this);
    SlideButton(false, [self] {
        if (self) self->ShowCaptureImage();
    });
    PlayIfHeld(ConversationType::ScanBtn);
    Finish(_scanTutorial);
}

// The order of the cases decides when several apply. A weight difference with a carried thing
// shows that thing even if the discrepancy is WeightAndXRay; next comes the weapon, then the toy.
// The implant is the fallback for every other combination. Without a picture object the method
// stops early and the weapon button stays disabled.
void XRaySystem::ProduceXRayImage() {
    XRayImage* image = _xRayImage.Get();
    if (!image) return;
    bool weight = _trivialDiscrepancyType == TrivialDiscrepancyType::Weight;
    bool weapon = _discrepancyType == DiscrepancyType::WeightAndXRay;
    if (weight && _caringCustomThing)
        image->ShowXRayImageWithCustomThing(_custumThing);
    else if (weapon)
        image->ShowXRayImageWithWeapon();
    else if (!weight && _trivialDiscrepancyType == TrivialDiscrepancyType::Weight_Has_Toy)
        image->ShowXRayImageWithToy();
    else
        image->ShowXRayImageWithImplant();
    // The weapon can be declared only once a picture shows it.
    if (_weightAndXRayDiscrepancyDetectorButton)
        _weightAndXRayDiscrepancyDetectorButton->SetInteractable(true);
}

// ---- The chip scanner ----

void XRaySystemForChip::DeactivateXRaySystemForChip() {
    // Parks the button, allows a new scan and clears the picture, as the body scanner's
    // counterpart does.
    ParkButton();
    _isXRayForChipRunning = false;
    if (_xRayImageForChip) _xRayImageForChip->Deactivate();
}

// The chip flag is kept here and in the picture: ProduceXRayImageForChip passes this copy on when
// the picture is made.
void XRaySystemForChip::Initialize(bool isEquippedWithChip, int appearanceGroup) {
    DeactivateXRaySystemForChip();
    _isEquippedWithChip = isEquippedWithChip;
    _appearanceGroup = appearanceGroup;
    _isActive = false;
    if (_xRayImageForChip)
        _xRayImageForChip->Initialize(SpriteAt(_xrayForChipFrontSpriteList, appearanceGroup),
                                      isEquippedWithChip);
}

void XRaySystemForChip::Deactivate() {
    _isActive = false;
    DeactivateXRaySystemForChip();
}

void XRaySystemForChip::ShowXRayBtnForChip() {
    if (ButtonVisible() && !ButtonSliding()) return;
    SlideButton(true);
}

// When the button is already hidden and at rest, this returns without calling onComplete, so a
// caller must not depend on the callback for steps that have to happen.
void XRaySystemForChip::HideXRayBtnForChip(std::function<void()> onComplete) {
    if (!ButtonVisible() && !ButtonSliding()) return;
    SlideButton(false, std::move(onComplete));
}

// Unlike the body scanner, this also requires the button to be fully in, since a rejected press
// must leave the running flag, the entrant's state and the tutorial untouched.
void XRaySystemForChip::OperateXRaySystemForChip() {
    // A press while the button is still on its way in is not a scan: nothing is used up.
    if (_isXRayForChipRunning || !ButtonVisible() || ButtonSliding()) return;
    _isXRayForChipRunning = true;
    Ref<XRaySystemForChip> self(this);
    SlideButton(false, [self] {
        if (self) self->ShowCaptureImage();
    });
    // The entrant counts as scanned from the press on, before the picture is printed and whether
    // or not it shows a chip.
    if (auto* check = FindFirstObjectByType<EntrantVerificationInteraction>())
        check->EntrantState = EntrantState::ScanedForChip;
    PlayIfHeld(ConversationType::ScanForChipBtn);
    Finish(_scanForChipTutorial);
}

void XRaySystemForChip::ProduceXRayImageForChip() {
    if (_xRayImageForChip) _xRayImageForChip->ShowXRayImageWithChip(_isEquippedWithChip);
}

}  // namespace vk
