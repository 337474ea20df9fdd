#pragma once
// The booth's arrest: from the mode's arrest day on, a correct declaration of a discrepancy that justifies
// it slides the arrest button in; a press calls a soldier from outside, who walks to the office, appears in
// the booth window (the day's arrest count grows) and escorts the entrant out. The entrant's paper check
// listens to the two arrest events.

#include <functional>

#include <vector>

#include "contracts/DiscrepancyDetectedData.h"
#include "core/BaseSingleton.h"
#include "core/EventArgs.h"
#include "core/SoundObject.h"
#include "core/Variables.h"
#include "engine/base/Signal.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "papers/DiscrepancyType.h"

namespace vk {

class ArrestingSoldiorSideView;
class ITutorial;

class ArrestSystem : public BaseSingleton<ArrestSystem> {
    VK_REFLECTABLE;

public:
    ArrestSystem() = default;
    ArrestSystem(const ArrestSystem&) = default;

    // The arrest starts (the button was pressed); the soldier has appeared in the booth.
    Signal<Object*, const EventArgs&> EntrantArrestingEvent;
    Signal<Object*, const EventArgs&> EntrantArrestedEvent;
    // The button was offered by a conversation after the paper check had finished.
    bool DuringVerificationConversation = false;

    // After a correct declaration (or a chip found): the button when the discrepancy justifies an arrest.
    void TryActivateArrestSystem(const DiscrepancyDetectedData& data, bool suggestSomthing,
                                 bool isEquippedWithChip);
    void TryActivateArrestSystem(bool suggestSomthing);
    // The button, without any test (a wrong weight declaration on an entrant carrying a toy).
    void ActivateArrestButton();
    // A conversation's ShowArrestButton action.
    void ActivateArrestButtonFromConversationController();
    void InitSoldierSprite();
    void SetArrestTutorial(ITutorial* tutorial);
    // The arrest button's press (the button binds ArrestBtnClicked).
    void Arrest();
    void ArrestBtnClicked() { Arrest(); }
    void Arrest(bool arrestBtnHasAnimation);
    // The soldier's side figure walks in (the command centre's soldier has reached the office).
    void ShowArrestAnimation();
    // The soldier escorts the entrant out.
    void ShowEscorOuttAnimation();
    // The side figure's report: the soldier is in the booth.
    void OnArrested();
    // The button out of sight at once.
    void DeactiveArrestBtn();
    bool IsArrestButtonShown() const;

    virtual void OnEntrantArresting();
    virtual void OnEntrantArrested();

protected:
    void Awake() override;

private:
    // The day of the running mode from which arrests are possible.
    int ActivationDay(bool endlessCountsAsMainStory) const;
    bool BeforeActivationDay(bool endlessCountsAsMainStory) const;
    void ShowArrestButton();
    void LinkSideView();
    Routine IEShowArrestBtn();
    Routine IEHideArrestBtn(std::function<void()> onComplete);
    float ButtonWidth() const;
    void SetButtonX(float x);

    Ref<ArrestingSoldiorSideView> _arrestingSoldiorSideView;
    std::vector<DiscrepancyType> _matchingDiscrepancies;
    Ref<IntVariable> _dayNumber;
    Ref<IntVariable> _casualDayNumberArrestSystemActivated;
    Ref<IntVariable> _endlessDayNumberArrestSystemActivated;
    Ref<IntVariable> _mainStoryDayNumberArrestSystemActivated;
    Ref<RectTransform> _arrestButtonRect;
    Ref<SpriteRenderer> _soldierSpriteRenderer;
    Ref<Sprite> _soldier1Sprite;
    Ref<Sprite> _soldier2Sprite;
    Ref<SoundObject> _activeSound;
    Ref<SoundObject> _uiSound;
    int _dayNumberSoldierOneLeave = 16;
    Ref<ITutorial> _arrestTutorial;
};

}  // namespace vk
