/*
 * Builds an entrant's papers as pairs of a small counter form and a large desk form, keeps the
 * pairs in one list, and announces their coming and going on the items-changed channel. Initialize
 * must run first, since it stores the setup the other methods read; PutDocuments then lays the
 * papers out and opens two ways of returning them. Giving back one own paper closes the way by
 * verdict paper, and the reverse. An empty list together with a verdict means that everything is
 * back, and OnDisable removes whatever is still out.
 */
#include "desk/DocumentController.h"

#include <algorithm>
#include <stdexcept>

#include "contracts/IDocumentView.h"
#include "core/RunningMode.h"
#include "core/SoundObject.h"
#include "desk/AlternativeVerificationDocumentItem.h"
#include "desk/CameraAdjuster.h"
#include "desk/ClosedCommonPassportView.h"
#include "desk/DocPositionChecker.h"
#include "desk/InventoryManager.h"
#include "desk/ItemChange.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "papers/WorkPass.h"

namespace vk {

VK_TYPE(DocumentController, Component, _tempPassportAnimTime);

// Shared by all controllers, so papers of different entrants also get different numbers within a
// run.
int DocumentController::_nameCounter = 0;

namespace {

// The bool exists so that the lambda runs during static initialization and registers the hook that
// restarts the numbering.
const bool kNameCounterResets = [] {
    Engine::AddResetHook([] { DocumentController::ResetNameCounterForRun(); });
    return true;
}();

// Where a temporary paper slides in from and to: just past the view's right edge, then onto the desk.
constexpr float kSlideY = 3.42f;
constexpr float kSlideOffset = 0.5f;
constexpr float kSlideDistance = 3.5f;

GameObject* Build(const std::string& path, Transform* parent) {
    // An empty path gives null without a log line, while a path that fails to load is logged.
    // Callers treat both as a missing form.
    if (path.empty()) return nullptr;
    auto* prefab = dynamic_cast<Prefab*>(AssetDatabase::Current().Load(path));
    if (!prefab) {
        Log::Error("[Papers] the paper template '{}' cannot be loaded", path);
        return nullptr;
    }
    return prefab->Instantiate(parent);
}

template <typename T>
T* FindIn(GameObject* form) {
    if (!form) return nullptr;
    // The root's own component wins over one found in its children.
    if (auto* t = form->GetComponent<T>()) return t;
    return form->GetComponentInChildren<T>(true);
}

void DestroyForm(const Ref<GameObject>& form) {
    if (form) Object::Destroy(form.Get());
}

float RightEdgeX() {
    const CameraAdjuster* geometry = CameraAdjuster::GetInstance();
    return geometry ? geometry->GetRightSideRightX() : 0.f;
}

}  // namespace

void DocumentController::Initialize(DocumentControllerSetup setup) {
    // The documents are taken out first, because the next line moves the whole setup away. From
    // here on _documents is the list to read, not _setup.documents.
    _documents = std::move(setup.documents);
    _setup = std::move(setup);
    // This drops the records only. Forms still on the desk are destroyed by RemoveAllDocuments,
    // not here.
    _documentObjDataList.clear();
    _docsGiven = false;
    _canGetMainDoc = false;
    _canGetAlternativeDoc = false;
    _tempPassportMade = false;
    _story = RunningMode::Current().StoryName;
}

// Missing verification data counts as no verdict.
bool DocumentController::HasVerdict() const {
    return _setup.passportVerificationData &&
           _setup.passportVerificationData->VerificationType != PassportVerificationType::None;
}

bool DocumentController::AllDocumentsGivenBack() const {
    // The verdict is needed as well, because the list is also empty before any paper has been put
    // down.
    return HasVerdict() && _documentObjDataList.empty();
}

// After the verdict this is also true for an entrant who had no passport in the list.
bool DocumentController::PassportGivenBack() const {
    if (!HasVerdict()) return false;
    for (const auto& pair : _documentObjDataList)
        if (pair.Type == DocumentType::Passport) return false;
    return true;
}

// Either form of the pair identifies the passport, so callers may pass the small or the large one.
bool DocumentController::IsPassport(const GameObject* doc) const {
    if (!doc) return false;
    for (const auto& pair : _documentObjDataList)
        if (pair.Type == DocumentType::Passport &&
            (pair.OnDeskObj.Get() == doc || pair.InCheckingObj.Get() == doc))
            return true;
    return false;
}

Document* DocumentController::FindDocumentByType(DocumentType type) const {
    // Null entries are skipped, and the first record of the type wins.
    for (const auto& d : _documents)
        if (d && d->Type == type) return d.get();
    return nullptr;
}

// The pointer leads into the vector, so it must not be kept across a call that adds or removes a
// paper.
const DocumentController::DocumentObjData* DocumentController::PassportObjData() const {
    for (const auto& pair : _documentObjDataList)
        if (pair.Type == DocumentType::Passport || pair.Type == DocumentType::SoldierTempVisa) return &pair;
    return nullptr;
}

int DocumentController::GetWorkField() const {
    // A missing record passes through dynamic_cast as null, so an entrant without a work pass gets
    // -1.
    const auto* pass = dynamic_cast<const WorkPass*>(FindDocumentByType(DocumentType::WorkPass));
    return pass ? static_cast<int>(pass->Field) : -1;
}

void DocumentController::Raise(std::vector<ItemChangedData> changes) {
    if (_setup.itemsChangedGameEvent)
        _setup.itemsChangedGameEvent->Raise(&gameObject(), std::move(changes));
    else
        Log::Warning("[Papers] {} has no items-changed channel", DebugName());
}

void DocumentController::RaiseGivenBack() {
    // Sends the number of papers still out, so it must follow the erase: giving back one of three
    // sends 2.
    if (_setup.documentGivenBackEvent)
        _setup.documentGivenBackEvent->Raise(&gameObject(), static_cast<int>(_documentObjDataList.size()));
}

// Both paths are filled in only when the result is true. On false the caller must not use them.
bool DocumentController::Templates(DocumentType type, std::string& onDesk, std::string& inChecking) const {
    const DocumentTemplatesContainer* t = _setup.documentTemplates;
    if (!t) return false;
    switch (type) {
        case DocumentType::Passport: {
            const PassportTemplateObjList* list = t->PassportTemplateList.Get();
            const PassportTemplateObj* found = nullptr;
            if (list) {
                // This story uses the common passport for everyone and ignores the country name.
                if (_story == MainStoryName::StraitofKelvora) {
                    found = &list->GetCommonPassport();
                } else {
                    // The lookup throws for a country it does not know. Turning that into null
                    // leads it to the same error exit as a missing list.
                    try {
                        found = list->FindByCountryName(_setup.countryName);
                    } catch (const std::invalid_argument&) {
                        found = nullptr;
                    }
                }
            }
            if (!found) {
                Log::Error("passportPrefab is null, countryName: {}", _setup.countryName);
                return false;
            }
            onDesk = found->OnDeskTemplateObj;
            inChecking = found->InCheckingTemplateObj;
            return true;
        }
        case DocumentType::FakePassport:
            onDesk = t->FakePassportTemplate.OnDeskTemplateObj;
            inChecking = t->FakePassportTemplate.InCheckingTemplateObj;
            return true;
        case DocumentType::SoldierTempVisa:
            onDesk = t->SoldierTempVisa.OnDeskTemplateObj;
            inChecking = t->SoldierTempVisa.InCheckingTemplateObj;
            return true;
        default: {
            // The remaining kinds share one list and are looked up by type.
            const DocumentTemplateObj* found =
                t->DocumentTemplateList ? t->DocumentTemplateList->FindDocumentTemplateByType(type) : nullptr;
            if (!found) {
                Log::Error("[Papers] no template for the paper kind {}", static_cast<int>(type));
                return false;
            }
            onDesk = found->OnDeskTemplateObj;
            inChecking = found->InCheckingTemplateObj;
            return true;
        }
    }
}

void DocumentController::Announce(const DocumentObjData& pair, bool animate) {
    // Both forms go out in one event, so listeners learn of the pair together. The bot gets no
    // animation even when the caller asks for one.
    Raise({ItemChange(pair.InCheckingObj, ItemChangeType::Added, false),
           ItemChange(pair.OnDeskObj, ItemChangeType::Added, true, animate && !_setup.isBot)});
    // OnDeskObj is the small counter form, despite its name, and therefore goes in as the
    // checker's left object.
    if (DocPositionChecker* checker = DocPositionChecker::GetInstance())
        checker->AddDoc(pair.OnDeskObj.Get(), pair.InCheckingObj.Get());
}

// Puts down either a full pair or nothing, and returns true only when both forms were built,
// listed and announced. PutDelayedDocumentIfThereIs relies on this result.
bool DocumentController::PutDocument(const Document* document, DocumentType type) {
    std::string onDeskPath, inCheckingPath;
    if (!Templates(type, onDeskPath, inCheckingPath)) return false;
    GameObject* large = Build(inCheckingPath, _setup.documentInCheckingPoint);
    if (!large) return false;
    GameObject* small = Build(onDeskPath, _setup.documentOnDeskPoint);
    if (!small) {
        // The large form is not listed or announced yet, so it can be destroyed at once without
        // telling anyone.
        Object::DestroyImmediate(large);
        return false;
    }
    // The large form waits out of sight while the small one lies on the counter.
    if (_setup.invisiblePoint) large->transform().SetPosition(_setup.invisiblePoint->position());
    if (!document) Log::Error("document is null");
    if (auto* view = FindIn<IDocumentView>(large)) view->Initialize(document, _setup.countryName);
    if (auto* cover = FindIn<ClosedCommonPassportView>(small)) cover->UpdateCountryIcon(_setup.countryName);
    // Both forms share a number: with the counter at 7 each name ends in _7, and the next pair
    // gets _8.
    std::string number = "_" + std::to_string(_nameCounter++);
    large->SetName(large->name() + number);
    small->SetName(small->name() + number);
    DocumentObjData pair{type, small, large};
    // Listed before it is announced, so a listener that calls IsPassport during the event already
    // finds the pair.
    _documentObjDataList.push_back(pair);
    Announce(pair, true);
    return true;
}

void DocumentController::PutDocuments() {
    // A second call does nothing until Initialize clears the flag, which prevents duplicate
    // papers.
    if (_docsGiven) return;
    _docsGiven = true;
    _canGetMainDoc = true;
    _canGetAlternativeDoc = true;
    // Papers marked GivenLater stay with the entrant until PutDelayedDocumentIfThereIs brings them
    // out.
    for (const auto& d : _documents)
        if (d && !d->GivenLater) PutDocument(d.get(), d->Type);
    if (_setup.papersPutOnDeskEvent) _setup.papersPutOnDeskEvent->Raise();
}

void DocumentController::HandBack(const DocumentObjData& pair) {
    // The checker must let go first, or it could pull the small form back to the counter while it
    // is falling.
    if (DocPositionChecker* checker = DocPositionChecker::GetInstance())
        checker->RemoveDoc(pair.OnDeskObj.Get(), pair.InCheckingObj.Get());
    // The small form falls towards the entrant and is destroyed when it lands; the large one goes at once.
    Raise({ItemChange(pair.InCheckingObj, ItemChangeType::Removed, false),
           ItemChange(pair.OnDeskObj, ItemChangeType::Removed, true, true, true)});
    // Destroyed after the event, so listeners still receive a live object.
    DestroyForm(pair.InCheckingObj);
}

void DocumentController::GiveBackDocument(GameObject* docOnDesk) {
    // Nothing goes back before a verdict, nor after a verdict paper has settled the matter.
    if (!_canGetMainDoc || !HasVerdict() || !docOnDesk) return;
    auto it = std::find_if(_documentObjDataList.begin(), _documentObjDataList.end(),
                           [&](const DocumentObjData& p) { return p.OnDeskObj.Get() == docOnDesk; });
    if (it == _documentObjDataList.end()) return;
    // From the first own paper returned, a verdict paper is no longer accepted.
    _canGetAlternativeDoc = false;
    // The pair is copied because the erase invalidates the iterator. Erasing before HandBack lets
    // listeners see the list already without this paper.
    DocumentObjData pair = *it;
    _documentObjDataList.erase(it);
    HandBack(pair);
    RaiseGivenBack();
}

// Gives the passport back but keeps a hidden copy of both forms for PutPassportAgain. The copies
// must be made first, because giving back destroys the originals.
void DocumentController::GiveBackPassportButHoldOn(GameObject* docOnDesk) {
    auto it = std::find_if(_documentObjDataList.begin(), _documentObjDataList.end(),
                           [&](const DocumentObjData& p) { return p.OnDeskObj.Get() == docOnDesk; });
    if (it == _documentObjDataList.end()) return;
    auto copy = [&](const Ref<GameObject>& form) -> GameObject* {
        if (!form) return nullptr;
        GameObject* clone = GameObject::Instantiate(*form, form->transform().parent());
        // The clone takes the original's name, so the passport comes back under the same number.
        clone->SetName(form->name());
        if (_setup.invisiblePoint) clone->transform().SetPosition(_setup.invisiblePoint->position());
        return clone;
    };
    _heldPassport = DocumentObjData{it->Type, copy(it->OnDeskObj), copy(it->InCheckingObj)};
    _hasHeldPassport = true;
    // The usual path does the returning, with its own checks, events and count.
    GiveBackDocument(docOnDesk);
}

void DocumentController::PutPassportAgain() {
    // Both copies must still exist, since a pair with one form could not be listed or announced
    // properly.
    if (!_hasHeldPassport || !_heldPassport.OnDeskObj || !_heldPassport.InCheckingObj) {
        Log::Warning("[Papers] {} holds no passport to put down again", DebugName());
        return;
    }
    // Each held copy can be put down once. Another return needs another GiveBackPassportButHoldOn.
    _hasHeldPassport = false;
    _documentObjDataList.push_back(_heldPassport);
    // The copy was parked at the invisible point, and Announce skips the animation for the bot, so
    // the small form is placed directly.
    if (_setup.isBot && _setup.documentOnDeskPoint)
        _heldPassport.OnDeskObj->transform().SetPosition(_setup.documentOnDeskPoint->position());
    Announce(_heldPassport, true);
    if (_setup.passportPutOnDeskAgainEvent) _setup.passportPutOnDeskAgainEvent->Raise();
}

// Settles the entrant with a verdict paper instead of the stamped passport: it writes the verdict,
// hands back all his own papers and removes the item from the inventory.
void DocumentController::GiveBackAlternativeDocument(GameObject* docInChecking, GameObject* docOnDesk) {
    if (!_canGetAlternativeDoc) return;
    _canGetMainDoc = false;
    if (_setup.passportVerificationData) {
        // An object without this component counts as rejected, just like an item that is not
        // approved.
        const auto* item =
            docOnDesk ? docOnDesk->GetComponent<AlternativeVerificationDocumentItem>() : nullptr;
        _setup.passportVerificationData->VerificationType = item && item->IsApproved()
                                                                ? PassportVerificationType::Approved
                                                                : PassportVerificationType::Rejected;
    }
    // The verdict paper stands for all of them: the entrant takes his own papers back with it.
    std::vector<DocumentObjData> own = std::move(_documentObjDataList);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly. The list is thus
    // empty before the first HandBack, and AllDocumentsGivenBack already holds for listeners when
    // there is verification data.
    _documentObjDataList.clear();
    for (const auto& pair : own) HandBack(pair);
    // The inventory announces the item's two forms leaving and destroys them; nobody else does.
    if (InventoryManager* inventory = InventoryManager::GetInstance(); inventory && docOnDesk)
        inventory->RemoveItem(docOnDesk);
    else if (docInChecking)
        Log::Warning("[Papers] the verdict paper {} is not a desk item", docInChecking->name());
    // One event with 0 covers all the papers, where GiveBackDocument sends one for each.
    if (_setup.documentGivenBackEvent) _setup.documentGivenBackEvent->Raise(&gameObject(), 0);
}

void DocumentController::SetTempPassport() {
    if (_tempPassportMade || !_setup.documentTemplates) return;
    // Set before building, so a failed build is not tried again until Initialize clears the flag.
    _tempPassportMade = true;
    GameObject* large = Build(_setup.documentTemplates->TempPassportTemplate, _setup.documentInCheckingPoint);
    GameObject* small =
        Build(_setup.documentTemplates->SmallTempPassportTemplate, _setup.documentOnDeskPoint);
    if (!large || !small) {
        // As in PutDocument, a lone form is discarded so that no half pair gets into the list.
        if (large) Object::DestroyImmediate(large);
        if (small) Object::DestroyImmediate(small);
        return;
    }
    std::string number = "_" + std::to_string(_nameCounter++);
    large->SetName(large->name() + number);
    small->SetName(small->name() + number);
    // The reverse of PutDocument: here the small form is parked and the large one comes into view.
    if (_setup.invisiblePoint) small->transform().SetPosition(_setup.invisiblePoint->position());
    Transform& t = large->transform();
    // With the right edge at x 10, edge is 10.5: the paper starts at 14 and slides left to 7.
    float edge = RightEdgeX() + kSlideOffset;
    t.SetPosition({edge + kSlideDistance, kSlideY, t.position().z});
    t.SetAsLastSibling();
    if (_setup.whooshSound) _setup.whooshSound->Play();
    Tweens::MoveX(t, edge - kSlideDistance, _tempPassportAnimTime).SetEase(Ease::Linear);
    _tempPassportObj = large;
    // Listed as a Passport, so IsPassport, PassportObjData and PassportGivenBack treat it like an
    // ordinary one.
    DocumentObjData pair{DocumentType::Passport, small, large};
    _documentObjDataList.push_back(pair);
    // Both forms are announced, so the parked counter form has its place in the counter's depth order when
    // the player drags the passport across the line.
    Raise({ItemChange(pair.InCheckingObj, ItemChangeType::Added, false),
           ItemChange(pair.OnDeskObj, ItemChangeType::Added, true)});
}

// Returns a reference, so the caller can test the flag and later set it through the same variable.
bool& DocumentController::DelayedFlag(DocumentType type) {
    switch (type) {
        case DocumentType::Passport:
            return _delayedPassportIsPuted;
        case DocumentType::IdCard:
            return _delayedIdCardIsPuted;
        case DocumentType::EntryTicket:
            return _delayedEntryTicketIsPuted;
        case DocumentType::EntryPermit:
            return _delayedEntryPermitIsPuted;
        case DocumentType::IdentitySupplement:
            return _delayedIdentitySupplementIsPuted;
        case DocumentType::WorkPass:
            return _delayedWorkPassIsPuted;
        case DocumentType::VaccineCard:
            return _delayedVaccineCardIsPuted;
        case DocumentType::ShippingBill:
            return _delayedShippingBillIsPuted;
        case DocumentType::ShipEntryPermit:
            return _delayedShipEntryPermitIsPuted;
        case DocumentType::VesselSafetyCertificate:
            return _delayedVesselSafetyIsPuted;
        // Every type without a case shares this flag. The table in PutDelayedDocumentIfThereIs has
        // none of them.
        default:
            return _delayedDiplomaticAuthorizationIsPuted;
    }
}

// Brings out a held-back paper when the player declares it missing. True means that a paper was
// really put down. A declaration outside the table, such as Height, returns false.
bool DocumentController::PutDelayedDocumentIfThereIs(DiscrepancyType discrepancyType) {
    Log::Info("PutDelayedDocumentIfThereIs");
    struct Row {
        DiscrepancyType declared;
        DocumentType paper;
        const char* flagName;
    };
    static const Row rows[] = {
        {DiscrepancyType::NoPassport, DocumentType::Passport, "_delayedPassportIsPuted: "},
        {DiscrepancyType::NoIdCard, DocumentType::IdCard, "_delayedIdCardIsPuted: "},
        {DiscrepancyType::NoEntryTicket, DocumentType::EntryTicket, nullptr},
        {DiscrepancyType::NoEntryPermit, DocumentType::EntryPermit, "_delayedEntryPermitIsPuted: "},
        {DiscrepancyType::NoIdentitySupplement, DocumentType::IdentitySupplement,
         "_delayedIdentitySupplementIsPuted: "},
        {DiscrepancyType::NoWorkPass, DocumentType::WorkPass, "_delayedWorkPassIsPuted: "},
        {DiscrepancyType::NoVaccineCard, DocumentType::VaccineCard, "_delayedVaccineCardIsPuted: "},
        {DiscrepancyType::NoShippingBill, DocumentType::ShippingBill, "_delayedShippingBillIsPuted: "},
        {DiscrepancyType::NoShipEntryPermit, DocumentType::ShipEntryPermit,
         "_delayedShipEntryPermitIsPuted: "},
        {DiscrepancyType::NoVesselSafetyCertificate, DocumentType::VesselSafetyCertificate,
         "_delayedVesselSafetyIsPuted: "},
    };
    for (const auto& row : rows) {
        // All named flags are logged before the search, whichever paper was declared. The entry
        // ticket has no name and is left out of the log.
        if (row.flagName) Log::Info("{}{}", row.flagName, DelayedFlag(row.paper) ? "True" : "False");
    }
    for (const auto& row : rows) {
        if (row.declared != discrepancyType) continue;
        Document* record = FindDocumentByType(row.paper);
        bool& put = DelayedFlag(row.paper);
        // Refused when the entrant has no such paper, when it was laid out with the others, or
        // when it has already come out.
        if (!record || !record->GivenLater || put) return false;
        // Only a paper that really came out counts: without its template the entrant still holds it.
        if (!PutDocument(record, row.paper)) return false;
        put = true;
        return true;
    }
    return false;
}

void DocumentController::RemoveAllDocuments() {
    // With nothing out, no empty event is raised.
    if (_documentObjDataList.empty()) return;
    std::vector<ItemChangedData> changes;
    DocPositionChecker* checker = DocPositionChecker::GetInstance();
    // All changes are gathered into one event: three papers make six entries, two for each pair.
    for (const auto& pair : _documentObjDataList) {
        if (checker) checker->RemoveDoc(pair.OnDeskObj.Get(), pair.InCheckingObj.Get());
        changes.push_back(ItemChange(pair.InCheckingObj, ItemChangeType::Removed, false));
        changes.push_back(ItemChange(pair.OnDeskObj, ItemChangeType::Removed, true));
    }
    Raise(std::move(changes));
    // The forms are destroyed after the event, while its entries still refer to live objects. Both
    // forms go here, whereas HandBack destroys the large one and lets the small one fall.
    for (const auto& pair : _documentObjDataList) {
        DestroyForm(pair.InCheckingObj);
        DestroyForm(pair.OnDeskObj);
    }
    _documentObjDataList.clear();
}

void DocumentController::OnDisable() {
    RemoveAllDocuments();
}

}  // namespace vk
