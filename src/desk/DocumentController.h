#pragma once
// The entrant's papers on the desk: one component on every entrant object, beside his paper check. It turns
// his records into paper pairs (a small closed form on the counter, a large open form on the desk), keeps the
// pairs still lying there, takes papers back once the stamp has given a verdict, brings out papers he holds
// back, lays a temporary passport and keeps a copy of a denied passport that is put down again. The drag
// manager moves and animates every form it announces on the items-changed channel.

#include <memory>

#include <string>
#include <vector>

#include "contracts/IDocumentController.h"
#include "contracts/PassportVerificationData.h"
#include "core/GameEvent.h"
#include "core/GameEventChannels.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "papers/DocumentTemplatesContainer.h"

namespace vk {

class DocumentController : public Component, public IDocumentController {
    VK_REFLECTABLE;

public:
    struct DocumentObjData {
        DocumentType Type = DocumentType::Passport;
        Ref<GameObject> OnDeskObj;      // the small closed form (counter side)
        Ref<GameObject> InCheckingObj;  // the large open form (desk side)
    };

    DocumentController() = default;
    DocumentController(const DocumentController&) = default;

    void Initialize(DocumentControllerSetup setup) override;
    using DocumentList = std::vector<std::unique_ptr<Document>>;

    bool HasAnyDocument() const override { return !_documents.empty(); }
    const DocumentList& Documents() const override { return _documents; }
    bool IsPassport(const GameObject* doc) const override;
    bool AllDocumentsGivenBack() const override;
    bool PassportGivenBack() const override;
    void PutDocuments() override;
    void GiveBackAlternativeDocument(GameObject* docInChecking, GameObject* docOnDesk) override;
    void GiveBackDocument(GameObject* docOnDesk) override;
    void PutPassportAgain() override;
    void GiveBackPassportButHoldOn(GameObject* docOnDesk) override;
    void SetTempPassport() override;
    bool PutDelayedDocumentIfThereIs(DiscrepancyType discrepancyType) override;
    void RemoveAllDocuments() override;
    // The entrant's first paper of that kind, or null (the passport modifier alters it).
    Document* FindDocumentByType(DocumentType type) const;

    // The first pair on the desk that is a passport (or a soldier's temporary visa), or null.
    const DocumentObjData* PassportObjData() const;
    const std::vector<DocumentObjData>& DocumentObjDataList() const { return _documentObjDataList; }
    // The entrant's work-pass field as a WorkField value, or -1 without a work pass.
    int GetWorkField() const;
    GameObject* TempPassportObj() const { return _tempPassportObj.Get(); }
    float TempPassportAnimTime() const { return _tempPassportAnimTime; }

    // The numbering of pairs, shared by every controller of the run.
    static int NameCounter() { return _nameCounter; }
    static void ResetNameCounterForRun() { _nameCounter = 0; }

protected:
    void OnDisable() override;

private:
    // Makes one pair from its templates, fills its view and announces it; false when no template exists.
    bool PutDocument(const Document* document, DocumentType type);
    bool Templates(DocumentType type, std::string& onDesk, std::string& inChecking) const;
    void Announce(const DocumentObjData& pair, bool animate);
    void Raise(std::vector<ItemChangedData> changes);
    // Hands one pair back to the entrant: it falls off the counter, its desk form goes at once.
    void HandBack(const DocumentObjData& pair);
    void RaiseGivenBack();
    bool HasVerdict() const;
    bool& DelayedFlag(DocumentType type);

    RunTime<DocumentControllerSetup> _setup;
    RunTime<DocumentList> _documents;
    RunTime<MainStoryName, MainStoryName::Ristova> _story;
    RunTime<std::vector<DocumentObjData>> _documentObjDataList;
    RunTime<DocumentObjData> _heldPassport;
    RunTime<bool> _hasHeldPassport;
    RunTime<Ref<GameObject>> _tempPassportObj;
    float _tempPassportAnimTime = 0.5f;
    RunTime<bool> _docsGiven;
    RunTime<bool> _canGetMainDoc;
    RunTime<bool> _canGetAlternativeDoc;
    RunTime<bool> _tempPassportMade;
    RunTime<bool> _delayedEntryTicketIsPuted;
    RunTime<bool> _delayedEntryPermitIsPuted;
    RunTime<bool> _delayedIdCardIsPuted;
    RunTime<bool> _delayedPassportIsPuted;
    RunTime<bool> _delayedIdentitySupplementIsPuted;
    RunTime<bool> _delayedWorkPassIsPuted;
    RunTime<bool> _delayedVaccineCardIsPuted;
    RunTime<bool> _delayedDiplomaticAuthorizationIsPuted;
    RunTime<bool> _delayedShippingBillIsPuted;
    RunTime<bool> _delayedShipEntryPermitIsPuted;
    RunTime<bool> _delayedVesselSafetyIsPuted;

    static int _nameCounter;
};

}  // namespace vk
