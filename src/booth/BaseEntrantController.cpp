/*
 * Carries one entrant's visit from stepping in to leaving. OnEntrantEntering leads to OnEntered,
 * which announces him and starts his custom behaviours. StartEveryInteraction launches his
 * interactions, and CheckToExit counts their reports until Exit is due. The exit then passes
 * through an optional exit action, a final conversation and, for an arrested entrant, the wait for
 * his soldier, before the walk out and the exit announcement. Several of these steps finish in
 * callbacks, so one-way flags let each exit stage happen only once.
 */
#include "booth/BaseEntrantController.h"

#include "booth/AppearanceEntrant.h"
#include "booth/ArrestSystem.h"
#include "booth/BoothEventChannels.h"
#include "booth/CustomBehaviour.h"
#include "booth/EntrantVerificationInteraction.h"
#include "booth/ExitAction.h"
#include "contracts/IConversationController.h"
#include "contracts/IConversationSystem.h"
#include "contracts/ISideViewController.h"
#include "core/SceneService.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(ClockPauseType, None, Default, NoPause, Pause);
VK_ENUM(ExitSideType, None, Verification, LeftSide, RightSide);
VK_TYPE_NO_FIELDS(CustomBehaviour, Component);
VK_TYPE_NO_FIELDS(ExitAction, Component);
VK_TYPE(BaseEntrantController, Component, _clockPauseType, CommingWithCar, _enterFromLeftSide, _exitSideType,
        _entrantInteractionList, _custombehaviourList, _hasExitAction, _exitAction);
VK_TYPE_NO_FIELDS(EntrantController, BaseEntrantController);
VK_METHODS(EntrantController, StartInteraction, OnEntrantEntering, Exit);

void BaseEntrantController::Initialize(std::shared_ptr<::vk::Entrant> entrant,
                                       GameEvent* entrantEnteredGameEvent,
                                       ::vk::EntrantExitedGameEvent* entrantExitedGameEvent,
                                       ISideViewController* sideViewController) {
    Entrant = std::move(entrant);
    _entrantEnteredGameEvent.Reset(entrantEnteredGameEvent);
    _entrantExitedGameEvent.Reset(entrantExitedGameEvent);
    // Cleared first, so a second Initialize cannot keep an earlier controller. The first component
    // that holds final conversations wins; with none, DoExit goes on without a final talk.
    _finalConversationController.Reset(nullptr);
    for (IConversationController* c : gameObject().GetComponents<IConversationController>())
        if (c->HoldsFinalConversations()) {
            _finalConversationController.Reset(c);
            break;
        }
    _animator.Reset(GetComponent<::vk::Animator>());
    for (const Ref<EntrantInteraction>& interaction : _entrantInteractionList)
        if (EntrantInteraction* i = interaction.Get()) i->SetEntrantObj(&gameObject());
    _sideViewController.Reset(sideViewController);
    if (::vk::Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

// Default pauses the clock only for an entrant without a paper check. None and NoPause both fall
// through to false.
bool BaseEntrantController::ClockPause() const {
    switch (_clockPauseType) {
        case ::vk::ClockPauseType::Default:
            return !IsEntrantWithDocument();
        case ::vk::ClockPauseType::Pause:
            return true;
        default:
            return false;
    }
}

void BaseEntrantController::SetExitAction(ExitAction* exitAction) {
    _exitAction.Reset(exitAction);
    _hasExitAction = exitAction != nullptr;
}

// With a look, OnEntered is not called here but comes at the end of the step-in fade.
void BaseEntrantController::OnEntrantEntering() {
    if (auto* look = GetComponent<AppearanceEntrant>())
        look->ShowAppearane();
    else
        OnEntered();  // no look to fade in: he is in at once
}

// The entered event goes out before the custom behaviours start, so they run after its raise.
void BaseEntrantController::OnEntered() {
    if (GameEvent* entered = _entrantEnteredGameEvent.Get()) entered->Raise();
    for (const Ref<CustomBehaviour>& behaviour : _custombehaviourList)
        if (CustomBehaviour* b = behaviour.Get()) b->StartBehaviour();
}

void BaseEntrantController::StartEveryInteraction() {
    // -1 stands for no verdict yet; a report of 0 or 1 replaces it.
    VerificationType = -1;
    // The full count is set before the first start because an interaction may report inside its
    // own start. With two interactions, an immediate first report lowers 2 to 1 and he stays;
    // counting up while starting would reach 0 and send him away.
    ActiveInteractionCount = static_cast<int>(_entrantInteractionList.size());
    if (_entrantInteractionList.empty()) {
        // Nothing would ever report: the visit ends at once.
        Log::Warning("The entrant '{}' has no interactions; he leaves at once", gameObject().name());
        Exit();
        return;
    }
    // A copy: an interaction may end the visit inside its own start.
    const auto interactions = _entrantInteractionList;
    for (const Ref<EntrantInteraction>& interaction : interactions) {
        EntrantInteraction* i = interaction.Get();
        if (!i) continue;
        // Drops this controller's earlier handler first, so a repeated start does not count one
        // report twice.
        i->RemoveInteractionFinishedHandler(this);
        Ref<EntrantInteraction> reporter(i);
        i->AddInteractionFinishedHandler(this, [this, reporter](const InteractionFinishedEventArgs& e) {
            CheckToExit(e, reporter.Get());
        });
        i->StartInteraction();
    }
}

void BaseEntrantController::CheckToExit(const InteractionFinishedEventArgs& e,
                                        const EntrantInteraction* reporter) {
    if (_exitStarted) {
        // A report after the exit has begun changes nothing: he leaves once, and his verdict is judged once.
        Log::Warning("A late report on the entrant '{}' after his exit began", gameObject().name());
        return;
    }
    // Other values leave the earlier verdict standing, so an interaction without a verdict cannot
    // erase the one from the paper check.
    if (e.VerificationType == 0 || e.VerificationType == 1) VerificationType = e.VerificationType;
    // The interaction that reported (several may share one object); else the one on the reported object.
    const GameObject* reporterObj = e.InteractionObject.Get();
    const EntrantInteraction* interaction = reporter      ? reporter
                                            : reporterObj ? reporterObj->GetComponent<EntrantInteraction>()
                                                          : nullptr;
    // Such an interaction ends the visit without waiting for the rest. Their later reports are
    // turned away by the exit check at the top.
    if (interaction && interaction->StopInteractionsAfterFinishingThisInteraction()) {
        ActiveInteractionCount = 0;
        Exit();
        return;
    }
    --ActiveInteractionCount;
    if (ActiveInteractionCount <= 0) Exit();
}

// Sets its flag before running the action, so a further call during the action returns at once.
// The visit then goes on only when the action calls back, and the callback looks the controller up
// again because it may come much later.
void BaseEntrantController::Exit() {
    if (_exitStarted) return;
    _exitStarted = true;
    ExitAction* action = _exitAction.Get();
    if (!action) {
        DoExit();
        return;
    }
    Ref<BaseEntrantController> self(this);
    action->Act(&gameObject(), [self] {
        if (BaseEntrantController* controller = self.Get()) controller->DoExit();
    });
}

// Three ways lead to the walk: without a final conversation controller any running talk is stopped
// first; with a final conversation he walks when it ends, whatever its result; with a controller
// but no such conversation he walks directly.
void BaseEntrantController::DoExit() {
    if (_exitDone) return;  // an exit action that completes twice
    _exitDone = true;
    IConversationController* finalChat = _finalConversationController.Get();
    if (!finalChat) {
        if (auto* conversations = FindSceneService<IConversationSystem>()) conversations->StopConversation();
        PlayExitAnimationWhenEscortIsHere();
        return;
    }
    if (finalChat->HasConversation(ConversationType::FinalConversation)) {
        Ref<BaseEntrantController> self(this);
        finalChat->StartConversation(
            ConversationType::FinalConversation,
            [self](bool) {
                if (BaseEntrantController* controller = self.Get())
                    controller->PlayExitAnimationWhenEscortIsHere();
            },
            [](bool, int) {}, {}, true);
        return;
    }
    PlayExitAnimationWhenEscortIsHere();
}

void BaseEntrantController::PlayExitAnimationWhenEscortIsHere() {
    const auto* check = FindInteraction<EntrantVerificationInteraction>();
    // Waiting needs an arrest system to raise the event; without one he walks at once rather than
    // standing in the booth for good.
    if (check && check->IsArrested() && !check->ArrestingSoldierEntered() && check->GetArrestSystem()) {
        // Arrested while his visit was ending: he walks out only with his soldier.
        Ref<BaseEntrantController> self(this);
        // Shared with the handler because the connection exists only after Connect returns, while
        // the handler needs it to disconnect itself on the first event.
        auto connection = std::make_shared<Connection>();
        *connection = check->GetArrestSystem()->EntrantArrestedEvent.Connect(
            [self, connection](Object*, const EventArgs&) {
                connection->Disconnect();
                if (BaseEntrantController* controller = self.Get()) controller->PlayExitAnimation();
            });
        return;
    }
    PlayExitAnimation();
}

void BaseEntrantController::PlayExitAnimation() {
    if (_walkStarted) return;
    _walkStarted = true;
    // An arrested entrant leaves to the right whatever his exit side says, the same side the
    // soldier walks out on.
    const bool arrested = EntrantIsArrasted();
    bool exitFromLeftSide = false;
    if (!arrested) {
        switch (_exitSideType) {
            case ::vk::ExitSideType::Verification:
                // Only verdict 0 sends him out to the right; 1 goes left, and so does -1, when no
                // verdict was given.
                exitFromLeftSide = VerificationType != 0;
                break;
            case ::vk::ExitSideType::LeftSide:
                exitFromLeftSide = true;
                break;
            default:
                exitFromLeftSide = false;
                break;
        }
    }
    if (auto* look = GetComponent<AppearanceEntrant>()) look->HideAppearane();
    // With a side window, the walk is handed over and OnExited is not called here. Without one
    // there is no walk to wait for, so the exit is announced immediately.
    if (ISideViewController* side = _sideViewController.Get()) {
        side->ShowBlackDarkness();
        side->ShowSideViewForExit(exitFromLeftSide, _finalConversationController.Get(), VerificationType);
    } else {
        Log::Warning("The entrant '{}' has no side window to walk out through; he leaves at once",
                     gameObject().name());
        OnExited();
    }
    // The soldier's escort starts after the entrant's own exit has been set going.
    if (arrested)
        if (const auto* check = FindInteraction<EntrantVerificationInteraction>())
            if (ArrestSystem* arrest = check->GetArrestSystem()) arrest->ShowEscorOuttAnimation();
}

// The flag is set before the event is raised, so a listener that leads back here cannot announce
// the exit twice. The data carries his object, his entrant record and this controller.
void BaseEntrantController::OnExited() {
    if (_exitedAnnounced) return;
    _exitedAnnounced = true;
    if (::vk::EntrantExitedGameEvent* exited = _entrantExitedGameEvent.Get()) {
        EntrantExitedEventData data;
        data.EntrantObj.Reset(&gameObject());
        data.EntrantData = Entrant;
        data.BaseEntrantController.Reset(this);
        exited->Raise(&gameObject(), data);
    }
}

// An entrant without a paper check can never count as arrested here.
bool BaseEntrantController::EntrantIsArrasted() const {
    const auto* check = FindInteraction<EntrantVerificationInteraction>();
    return check && check->IsArrested();
}

// Having papers is judged by the presence of the paper check among his interactions, which also
// decides the Default clock setting.
bool EntrantController::IsEntrantWithDocument() const {
    return FindInteraction<EntrantVerificationInteraction>() != nullptr;
}

void EntrantController::StartInteraction() {
    StartEveryInteraction();
}

}  // namespace vk
