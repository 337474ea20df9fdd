#pragma once
// The paper check of the entrant's visit, as the desk's hand-over reaches it: a paper given back, a story
// paper that stands for the verdict, an empty fingerprint sheet handed over. The visit implements it.

#include "booth/EntrantInteraction.h"

namespace vk {

class GameObject;

class EntrantVerificationInteraction : public EntrantInteraction {
public:
    // One paper given back (its counter form); when all are back the check finishes.
    virtual void GiveBackDocument(GameObject* docObj) = 0;
    // The same for a story paper that stands for the verdict.
    virtual void GiveBackAlternativeDocument(GameObject* docInCheckingObj, GameObject* docOnDeskObj) = 0;
    // The entrant takes the empty sheet and, shortly after, gives his prints.
    virtual void GetPaperAndGiveFingerprint() = 0;
};

}  // namespace vk
