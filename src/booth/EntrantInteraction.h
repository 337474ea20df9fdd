#pragma once
// One part of an entrant's visit (the paper check, talking, items, tasks ...), on the entrant's object or a
// child of it. The visit's controller starts every interaction once; each reports finished once, through its
// finished handler, with its own object and the verdict it decided. The desk reaches the members through the
// entrant's object when the player hands him something.

#include <functional>
#include <utility>
#include <vector>

#include "booth/InteractionFinishedEventArgs.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class IConversationController;

class EntrantInteraction : public Component {
    VK_REFLECTABLE;

public:
    using FinishedHandler = std::function<void(const InteractionFinishedEventArgs&)>;

    EntrantInteraction() = default;
    EntrantInteraction(const EntrantInteraction&) = default;

    virtual void StartInteraction() = 0;
    virtual void FinishInteraction() = 0;

    // When this interaction reports, the visit ends at once whatever the others are doing.
    bool StopInteractionsAfterFinishingThisInteraction() const {
        return _stopInteractionsAfterFinishingThisInteraction;
    }
    void SetStopInteractionsAfterFinishingThisInteraction(bool stop) {
        _stopInteractionsAfterFinishingThisInteraction = stop;
    }

    GameObject* EntrantObj() const { return _entrantObj.Get(); }
    void SetEntrantObj(GameObject* entrantObj) { _entrantObj.Reset(entrantObj); }
    void Initialize(GameObject* entrantObj) { SetEntrantObj(entrantObj); }

    // One handler per subscriber: subscribing again replaces the earlier handler, so none is called twice.
    void AddInteractionFinishedHandler(const void* subscriber, FinishedHandler handler);
    void RemoveInteractionFinishedHandler(const void* subscriber);
    bool HasInteractionFinishedHandler() const { return !_interactionFinishedEventHandler.empty(); }

    // Tells every subscriber; nothing when nobody subscribed.
    void OnInteractionFinished(const InteractionFinishedEventArgs& e);
    // The report of this interaction with the given verdict (-1: none).
    void ReportFinished(int verificationType);

protected:
    // The entrant's conversation component on this interaction's own object (not his exit conversations),
    // or null: the conversations an interaction plays are the ones held beside it.
    IConversationController* OwnConversationController() const;

private:
    bool _stopInteractionsAfterFinishingThisInteraction = false;
    RunTime<Ref<GameObject>> _entrantObj;
    RunTime<std::vector<std::pair<const void*, FinishedHandler>>> _interactionFinishedEventHandler;
};

}  // namespace vk
