// The automatic player's scripted arrests: the booth's arrest button pressed as a player presses it, after
// the entrant's discrepancy has been declared.

#include "booth/ArrestSystem.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/MyGameManager.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "shell/Autoplay.h"
#include "shell/Bot.h"

namespace vk {

Button* Bot::ArrestButton() {
    for (Button* button : FindObjectsByType<Button>()) {
        if (!button->IsInteractable() || !button->gameObject().activeInHierarchy()) continue;
        for (const ResponseCall& call : button->onClick.wired().calls)
            if (call.Method == "ArrestBtnClicked") return button;
    }
    return nullptr;
}

Routine Bot::IEScriptedArrest() {
    _arrestPressed = false;
    Autoplay* run = FindFirstObjectByType<Autoplay>();
    const std::string step = run ? run->ArrestDue() : std::string();
    if (step.empty()) co_return;
    // The button slides in after the declaration's reply; a press is made once it has come to rest.
    constexpr float kButtonWithin = 10;
    constexpr float kSlide = 0.6f;
    const auto shown = [] {
        const ArrestSystem* arrest = ArrestSystem::GetInstance();
        return arrest && arrest->IsArrestButtonShown() && ArrestButton();
    };
    for (float waited = 0; waited < kButtonWithin && !shown(); waited += Time::DeltaTime())
        co_await NextFrame();
    if (!shown()) {
        if (run) run->ArrestPlayed(step, false, "the arrest button");
        co_return;
    }
    co_await WaitSeconds(kSlide);
    Button* button = ArrestButton();
    if (!button) {
        if (run) run->ArrestPlayed(step, false, "the arrest button");
        co_return;
    }
    const Ref<EntrantVerificationInteraction> visit = _entrantVerificationInteraction;
    co_await MoveCursorAndClick(Ref<GameObject>(&button->gameObject()), 3 * Time::DeltaTime());
    if (!visit || !visit->IsArrested()) {
        Log::Error("[Bot] the arrest button's press did not start the arrest of {}",
                   _currentEntrantObj ? _currentEntrantObj->DebugName() : "the entrant");
        if (run) run->ArrestPlayed(step, false, "an arrest started by the button");
        co_return;
    }
    _arrestPressed = true;
    run = FindFirstObjectByType<Autoplay>();  // the run may have ended meanwhile
    if (run) run->ArrestPlayed(step, true, {});
    // The soldier walks in and takes him out: the visit ends with no verdict and no papers to hand back.
    constexpr float kEscortWithin = 60;
    const Ref<GameObject> arrested = _currentEntrantObj;
    const Ref<MyGameManager> booth = _myGameManager;
    for (float waited = 0; waited < kEscortWithin && arrested && booth && booth->CurrentEntrantAtOffice &&
                           booth->CurrentEntrantObj() == arrested.Get();
         waited += Time::DeltaTime())
        co_await NextFrame();
}

}  // namespace vk
