#pragma once
// An entrant's papers on the desk, as his paper check and the day manager reach them: the component sits on
// the entrant's object beside the paper check (GetComponent<IDocumentController>()). The desk's
// DocumentController implements it.

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "papers/DiscrepancyType.h"
#include "papers/Document.h"

namespace vk {

class GameObject;
class Transform;
class SoundObject;
class PassportVerificationData;
struct DocumentTemplatesContainer;
class IntGameEvent;
class GameEvent;
class ItemsChangedGameEvent;

// What the day manager hands the entrant's document controller for one visit.
struct DocumentControllerSetup {
    PassportVerificationData* passportVerificationData = nullptr;
    const DocumentTemplatesContainer* documentTemplates = nullptr;
    std::string countryName;
    std::vector<std::unique_ptr<Document>> documents;  // the entrant's papers, owned by the controller
    Transform* documentOnDeskPoint = nullptr;          // where counter forms appear
    Transform* documentInCheckingPoint = nullptr;      // where desk forms appear
    Transform* invisiblePoint = nullptr;               // where withheld forms wait
    IntGameEvent* documentGivenBackEvent = nullptr;    // raised with the number of papers left
    GameEvent* papersPutOnDeskEvent = nullptr;
    GameEvent* passportPutOnDeskAgainEvent = nullptr;
    ItemsChangedGameEvent* itemsChangedGameEvent = nullptr;
    SoundObject* whooshSound = nullptr;
    bool isBot = false;  // the automatic player drives the visit
};

class IDocumentController {
public:
    virtual ~IDocumentController() = default;

    // Once per visit, before the papers are put: stores the visit's papers and wiring, clears its flags.
    virtual void Initialize(DocumentControllerSetup setup) = 0;

    virtual bool HasAnyDocument() const = 0;
    virtual const std::vector<std::unique_ptr<Document>>& Documents() const = 0;
    // Whether the form is one of the entrant's passport forms.
    virtual bool IsPassport(const GameObject* doc) const = 0;
    // A verdict exists and none of the entrant's papers is left on the desk.
    virtual bool AllDocumentsGivenBack() const = 0;
    // A verdict exists and the passport is no longer on the desk.
    virtual bool PassportGivenBack() const = 0;

    // Once per visit: every paper that is not withheld goes on the desk; raises papers-put.
    virtual void PutDocuments() = 0;
    // The story paper that stands for the verdict: sets the verdict and clears the desk's papers.
    virtual void GiveBackAlternativeDocument(GameObject* docInChecking, GameObject* docOnDesk) = 0;
    // One paper back to the entrant (nothing without a verdict, or for a paper not his).
    virtual void GiveBackDocument(GameObject* docOnDesk) = 0;
    // The held-back passport on the desk again; raises passport-put-again.
    virtual void PutPassportAgain() = 0;
    // The passport goes back, a hidden copy of it is kept for PutPassportAgain.
    virtual void GiveBackPassportButHoldOn(GameObject* docOnDesk) = 0;
    // Once per visit: a temporary passport on the desk.
    virtual void SetTempPassport() = 0;
    // A withheld paper of the declared missing kind goes on the desk: true when one did.
    virtual bool PutDelayedDocumentIfThereIs(DiscrepancyType discrepancyType) = 0;
    // Every paper of the entrant leaves the desk (an arrest).
    virtual void RemoveAllDocuments() = 0;
};

}  // namespace vk
