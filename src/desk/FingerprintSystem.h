#pragma once
// The booth's fingerprint tool (scene singleton). After a right name-mismatch declaration its button slides
// in; pressing it slides an empty sheet onto the desk and prepares the record filed under the entrant's name
// with his known alias. The entrant takes the sheet; the record prints onto the desk over 5 s and, 2 s after
// the hand-over, his own print comes back onto the counter. The prints match unless his discrepancy is the
// name and fingerprint one. Sheets, record and print are paper pairs announced on the items-changed channel.

#include <vector>

#include <string>

#include "contracts/IDailyRegulationSystem.h"
#include "contracts/IFingerprintSystem.h"
#include "contracts/ITutorialController.h"
#include "core/BaseSingleton.h"
#include "core/GameEventChannels.h"
#include "core/SoundObject.h"
#include "core/SpriteLists.h"
#include "desk/DocumentViewParts.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "papers/ConversationType.h"

namespace vk {

// The record's view: the print filed under the name, the name and the alias.
class TargetFingerprint : public Component {
    VK_REFLECTABLE;

public:
    TargetFingerprint() = default;
    TargetFingerprint(const TargetFingerprint&) = default;

    void UpdatePaper(Sprite* sprite, const std::string& origName, const std::string& aliasName);

private:
    Ref<SpriteRenderer> _printSpriteRenderer;
    bool _hasNewElements = true;
    ViewTextSets _sets;
    ViewText _name;
    ViewText _alias;
    Ref<WorldTextRenderer> _plainName;
    Ref<WorldTextRenderer> _plainAlias;
};

class FingerprintSystem : public BaseSingleton<FingerprintSystem>, public IFingerprintSystem {
    VK_REFLECTABLE;

public:
    FingerprintSystem() = default;
    FingerprintSystem(const FingerprintSystem&) = default;

    void SetAliasName(std::string text) override { _aliasName = std::move(text); }
    const std::string& aliasName() const { return _aliasName; }
    void GetFingerprintPaper() override;
    void GiveFingerprint() override;
    void Initialize(TrivialDiscrepancyType trivialDiscrepancyType, IDailyRegulationSystem* rules) override;
    void Activate() override { _isActive = true; }
    void Deactivate() override;
    void SetCurEntrantName(std::string name) override { _curEntrantName = std::move(name); }
    void SetThumbDiscrepancy(bool hasThumbDiscrepancy) override { _thumbDiscrepancy = hasThumbDiscrepancy; }
    void ShowFingerPrintBtn() override;

    // The name-mismatch detectors' event: a right declaration plays its conversation, then brings the button.
    void OnNameDiscrepancyButtonClicked(bool trivialDiscrepancyDetected, ConversationType conversationType);
    // The fingerprint button.
    void OperateFingerprintSystem();
    int GetTargetFingerprintIdx() const { return _targetFingerprintIdx; }
    void SetFingerprintTutorial(ITutorial* tutorial) { _fingerprintTutorial = tutorial; }

    bool IsRunning() const { return _isRunning; }
    bool ButtonShown() const;
    // The tool's button at the screen's edge (what a player presses).
    GameObject* Button() const { return _fingerprintBtnRect ? &_fingerprintBtnRect->gameObject() : nullptr; }
    GameObject* EmptySheet(bool large) const { return (large ? _emptyPaperLarge : _emptyPaperSmall).Get(); }
    GameObject* Target(bool large) const { return (large ? _targetPaperLarge : _targetPaperSmall).Get(); }
    GameObject* Print(bool large) const { return (large ? _printLarge : _printSmall).Get(); }
    Sprite* PrintSprite(int idx) const;

protected:
    void OnEnable() override;

private:
    void ResetSystem();
    float HiddenX() const;
    Routine IESlideButton(bool show);
    void Raise(std::vector<ItemChangedData> changes);

    Ref<ItemsChangedGameEvent> _itemsChangedGameEvent;
    Ref<RectTransform> _fingerprintBtnRect;
    Ref<Selectable> _nameDiscrepancyButton;
    Ref<Selectable> _nameAndThumbDiscrepancyButton;
    Ref<GameObject> _emptyPaperLarge;
    Ref<GameObject> _emptyPaperSmall;
    Ref<GameObject> _printLarge;
    Ref<GameObject> _printSmall;
    Ref<GameObject> _targetPaperLarge;
    Ref<GameObject> _targetPaperSmall;
    Ref<Transform> _invisiblePoint;
    Ref<Transform> _boothPad;
    Ref<SpriteDataList> _printList;
    Ref<TargetFingerprint> _targetFingerprint;
    Ref<SpriteRenderer> _printSpriteRenderer;
    Ref<SoundObject> _whooshSound;
    Ref<SoundObject> _printSound;
    Ref<SoundObject> _activeSound;
    Ref<SoundObject> _uiSound;

    int _targetFingerprintIdx = 0;
    bool _isRunning = false;
    bool _isActive = false;
    bool _thumbDiscrepancy = false;
    std::string _curEntrantName;
    std::string _aliasName;
    TrivialDiscrepancyType _trivialDiscrepancyType = TrivialDiscrepancyType::None;
    Ref<IDailyRegulationSystem> _dailyRegulationSystem;
    Ref<ITutorial> _fingerprintTutorial;
    RoutineHandle _slide;
};

}  // namespace vk
