#pragma once
// An entrant's visit, from the day manager's set-up to his exit walk: it starts every interaction of the
// visit at once when his papers are requested, counts their finished reports, keeps the verdict they report,
// and when the last one has reported runs his exit action, his final chat and his exit walk, then announces
// the exit. The side window plays the walks; the look fades in and out. EntrantController is the kind the
// entrant templates carry.

#include <memory>
#include <vector>

#include "booth/EntrantInteraction.h"
#include "core/GameEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "papers/Entrant.h"

namespace vk {

class Animator;
class CustomBehaviour;
class EntrantExitedGameEvent;
class ExitAction;
class IConversationController;
class ISideViewController;

enum class ClockPauseType : int { None = -1, Default = 0, NoPause = 1, Pause = 2 };
enum class ExitSideType : int { None = -1, Verification = 0, LeftSide = 1, RightSide = 2 };

class BaseEntrantController : public Component {
    VK_REFLECTABLE;

public:
    BaseEntrantController() = default;
    BaseEntrantController(const BaseEntrantController&) = default;

    // Once, right after the day manager made the entrant's object and record.
    void Initialize(std::shared_ptr<::vk::Entrant> entrant, GameEvent* entrantEnteredGameEvent,
                    EntrantExitedGameEvent* entrantExitedGameEvent, ISideViewController* sideViewController);

    // The entrant's record.
    std::shared_ptr<::vk::Entrant> Entrant;
    // The visit's verdict as the interactions reported it (-1 none, 0 approved, 1 rejected).
    int VerificationType = -1;
    // Interactions that have not reported yet.
    int ActiveInteractionCount = 0;
    // He arrives by car (the outside view and the day manager read it).
    bool CommingWithCar = false;

    virtual bool IsEntrantWithDocument() const = 0;
    // Starts every interaction (the papers-requested channel's response on the template).
    virtual void StartInteraction() = 0;
    virtual void OnEntered();
    virtual void OnExited();

    // The day clock stands still while this entrant is at the booth.
    bool ClockPause() const;
    ::vk::ClockPauseType ClockPauseType() const { return _clockPauseType; }
    void SetClockPauseType(::vk::ClockPauseType type) { _clockPauseType = type; }
    bool GetEnterFromLeftSide() const { return _enterFromLeftSide; }
    void SetEnterFromLeftSide(bool fromLeft) { _enterFromLeftSide = fromLeft; }
    ::vk::ExitSideType ExitSideType() const { return _exitSideType; }
    void SetExitSideType(::vk::ExitSideType type) { _exitSideType = type; }

    // The side window's figure has turned to the booth: his look fades in, and its end calls OnEntered.
    void OnEntrantEntering();
    // Ends the visit: exit action, final chat, exit walk. Only the first call does anything.
    void Exit();
    // Whether the exit has begun.
    bool IsExiting() const { return _exitStarted; }
    // Whether his exit has been announced (the day counts the next visit from then).
    bool HasExited() const { return _exitedAnnounced; }
    // He was arrested by his paper check.
    bool EntrantIsArrasted() const;

    // The first interaction of the list that is a T, or null.
    template <typename T>
    T* FindInteraction() const {
        for (const Ref<EntrantInteraction>& i : _entrantInteractionList)
            if (auto* t = dynamic_cast<T*>(i.Get())) return t;
        return nullptr;
    }
    const std::vector<Ref<EntrantInteraction>>& Interactions() const { return _entrantInteractionList; }
    void SetInteractions(std::vector<Ref<EntrantInteraction>> list) {
        _entrantInteractionList = std::move(list);
    }
    void SetCustomBehaviours(std::vector<Ref<CustomBehaviour>> list) {
        _custombehaviourList = std::move(list);
    }
    void SetExitAction(ExitAction* exitAction);

    GameEvent* EntrantEnteredGameEvent() const { return _entrantEnteredGameEvent.Get(); }
    ::vk::EntrantExitedGameEvent* EntrantExitedGameEvent() const { return _entrantExitedGameEvent.Get(); }
    IConversationController* FinalConversationController() const {
        return _finalConversationController.Get();
    }
    ISideViewController* SideViewController() const { return _sideViewController.Get(); }
    ::vk::Animator* Animator() const { return _animator.Get(); }

protected:
    // One report of an interaction (the finished handler every interaction gets).
    void CheckToExit(const InteractionFinishedEventArgs& e, const EntrantInteraction* reporter);
    // Subscribes CheckToExit on every interaction and starts them in list order.
    void StartEveryInteraction();

private:
    void DoExit();
    void PlayExitAnimation();
    // The walk-out of an arrested entrant starts only once his soldier is in the booth.
    void PlayExitAnimationWhenEscortIsHere();

    ::vk::ClockPauseType _clockPauseType = ::vk::ClockPauseType::Default;
    bool _enterFromLeftSide = true;
    ::vk::ExitSideType _exitSideType = ::vk::ExitSideType::Verification;
    std::vector<Ref<EntrantInteraction>> _entrantInteractionList;
    std::vector<Ref<CustomBehaviour>> _custombehaviourList;
    bool _hasExitAction = false;  // designer flag beside _exitAction; the action itself is what counts
    Ref<ExitAction> _exitAction;

    Ref<GameEvent> _entrantEnteredGameEvent;
    Ref<::vk::EntrantExitedGameEvent> _entrantExitedGameEvent;
    Ref<::vk::Animator> _animator;
    Ref<IConversationController> _finalConversationController;
    Ref<ISideViewController> _sideViewController;

    bool _exitStarted = false;
    bool _exitDone = false;  // DoExit has run (an exit action completing twice changes nothing)
    bool _walkStarted = false;
    bool _exitedAnnounced = false;
};

// The controller of the entrant templates: an entrant with a paper check carries papers.
class EntrantController : public BaseEntrantController {
public:
    EntrantController() = default;
    EntrantController(const EntrantController&) = default;

    bool IsEntrantWithDocument() const override;
    void StartInteraction() override;
};

}  // namespace vk
