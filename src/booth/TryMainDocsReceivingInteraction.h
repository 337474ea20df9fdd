#pragma once
// The entrant who asks for papers of given kinds: he talks, then waits a few seconds of game time for them
// to be dropped on him. Each wanted paper leaves the desk and raises the received-item channel; when all
// came, or the wait ran out (then the named stand-in paper leaves the desk), his after-receiving talk plays
// and the visit goes on. The desk hands him papers through ReceiveItem.

#include <string>
#include <vector>

#include "booth/BoothEventChannels.h"
#include "booth/EntrantInteraction.h"
#include "booth/ReceiveType.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/DocumentType.h"

namespace vk {

class GameObject;

class TryMainDocsReceivingInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    TryMainDocsReceivingInteraction() = default;
    TryMainDocsReceivingInteraction(const TryMainDocsReceivingInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;
    // Takes the paper (the form dropped on him) when its kind is still wanted; otherwise nothing happens.
    virtual void ReceiveItem(GameObject* itemObj);

    ReceivingInteractionState State() const { return _state; }

private:
    Routine IEWaitForDocuments();

    std::vector<DocumentType> _documentTypes;
    float _waitingPeriod = 5;
    std::string _alternativeDocName;
    bool _hasFirstConversation = true;
    bool _hasConversationAfterReceiving = true;
    Ref<EntrantReceivedItemGameEvent> _receivedItemEvent;

    RunTime<ReceivingInteractionState, ReceivingInteractionState::None> _state;
    RunTime<RoutineHandle> _waiting;
};

}  // namespace vk
