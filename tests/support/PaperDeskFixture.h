/*
 * Prepares everything a document controller needs, in two steps that must run in order. BuildBooth
 * builds the desk, loads the story's countries and passport templates and registers the verdict
 * and event assets; MakeEntrant then gathers these into one setup and initializes a controller
 * with it. EveryPaperRecord supplies papers for that call. The fixture members stay reachable, so
 * a test can watch the verdict and events the controller was given.
 */
#pragma once
// The real desk with an entrant whose document controller is set up as the booth does it: the shipped paper
// templates, the desk's points and channels, the shared verdict; and one record of every paper kind.

#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "desk/DocumentController.h"
#include "papers/Countries.h"
#include "papers/DiplomaticAuthorization.h"
#include "papers/EntryPermit.h"
#include "papers/EntryTicket.h"
#include "papers/FakePassport.h"
#include "papers/IDCard.h"
#include "papers/IdentitySupplement.h"
#include "papers/Passport.h"
#include "papers/PassportTemplateObjList.h"
#include "papers/ShipEntryPermit.h"
#include "papers/ShippingBill.h"
#include "papers/SoldierTempVisa.h"
#include "papers/VaccineCard.h"
#include "papers/VesselSafety.h"
#include "papers/WorkPass.h"
#include "support/DeskFixture.h"

namespace vk::test {

// A clean paper of every kind for an entrant of `country` (the ship papers for a ship from Oman to Iran).
inline DocumentController::DocumentList EveryPaperRecord(const std::string& country = "Bost") {
    // Twelve papers in a fixed order, from the passport to the vessel safety paper. Each record is
    // moved into the list, so its local pointer is null afterwards and must not be used again.
    DocumentController::DocumentList list;
    auto passport = std::make_unique<Passport>();
    passport->Name = "Ivo Maren";
    passport->Sex = Sex::Male;
    passport->StateName = "REX";
    // Of all the papers, only the passport takes the country passed in; the countries on the
    // others are fixed.
    passport->CountryName = country;
    passport->BirthDate = Date(1980, 4, 12);
    // Agrees with the birth date on the ticket's day: from 12 April 1980 to 31 May 2023 is 43 full
    // years. Change one of the three dates or ages and the others may need to follow.
    passport->Age = 43;
    passport->ExpirationDate = Date(2025, 8, 1);
    passport->Code = "48213-77051";
    list.push_back(std::move(passport));
    auto card = std::make_unique<IDCard>();
    card->Name = "Ivo Maren";
    // Height and weight are repeated on the identity supplement below; the two papers must keep
    // the same 181 and 77 to agree.
    card->Height = 181;
    card->Weight = 77;
    list.push_back(std::move(card));
    auto ticket = std::make_unique<EntryTicket>();
    // The expiration dates in this list all fall after this day, the earliest being the entry
    // permit's on 30 September 2023.
    ticket->ValidOnDate = Date(2023, 5, 31);
    list.push_back(std::move(ticket));
    auto permit = std::make_unique<EntryPermit>();
    permit->Name = "Ivo Maren";
    // The same code as on the passport, repeated on the vaccine card and the diplomatic
    // authorization. A test that wants a mismatch changes it on one paper only.
    permit->Code = "48213-77051";
    permit->Purpose = PurposeType::Visit;
    permit->TraveledCountries = {"Denber", "Ezireta"};
    permit->ExpirationDate = Date(2023, 9, 30);
    list.push_back(std::move(permit));
    auto work = std::make_unique<WorkPass>();
    work->Name = "Ivo Maren";
    work->Field = WorkField::Engineer;
    work->ExpirationDate = Date(2024, 1, 15);
    list.push_back(std::move(work));
    auto supplement = std::make_unique<IdentitySupplement>();
    supplement->Height = 181;
    supplement->Weight = 77;
    supplement->ExpirationDate = Date(2024, 3, 3);
    list.push_back(std::move(supplement));
    auto vaccine = std::make_unique<VaccineCard>();
    vaccine->Name = "Ivo Maren";
    vaccine->Code = "48213-77051";
    vaccine->VaccineType = VaccineType::LOP;
    vaccine->ExpirationDate = Date(2023, 12, 24);
    list.push_back(std::move(vaccine));
    auto diplomat = std::make_unique<DiplomaticAuthorization>();
    diplomat->Name = "Ivo Maren";
    diplomat->Code = "48213-77051";
    // Includes the default country but does not follow the parameter, so another country than
    // these two leaves the passport's country off this list.
    diplomat->CountryNameList = {"Alanan", "Bost"};
    list.push_back(std::move(diplomat));
    auto visa = std::make_unique<SoldierTempVisa>();
    visa->Name = "Ivo Maren";
    list.push_back(std::move(visa));
    auto bill = std::make_unique<ShippingBill>();
    bill->ShipCode = "SK-4471";
    // The ship's permit and safety paper name this source country and repeat the ship code, which
    // keeps the three ship papers consistent with each other.
    bill->ShipCountrySource = "Oman";
    bill->ShipCountryDestination = "Iran";
    list.push_back(std::move(bill));
    auto shipPermit = std::make_unique<ShipEntryPermit>();
    shipPermit->ShipCode = "SK-4471";
    shipPermit->CountryName = "Oman";
    list.push_back(std::move(shipPermit));
    auto safety = std::make_unique<VesselSafety>();
    safety->ShipCode = "SK-4471";
    safety->CountryName = "Oman";
    list.push_back(std::move(safety));
    return list;
}

class PaperDeskTest : public DeskTest {
protected:
    void BuildBooth(MainStoryName story = MainStoryName::Ristova,
                    nlohmann::json overrides = nlohmann::json::object(), bool casual = false) {
        // Comes first because the steps below write through the inherited data pointer, and
        // MakeEntrant later looks up its points under the desk.
        BuildDesk(0, story, std::move(overrides));
        // Casual changes only the chosen section; the countries and passports are still loaded for
        // the given story.
        data->FisrtsceneSceneData.SetChosenSection(casual ? FirstMenuChosenSection::Casual
                                                          : FirstMenuChosenSection::MainStories);
        Countries::LoadMainStoryData(story);
        // The cast gives null for a missing or different asset, and the next statement uses the
        // result unchecked, so the shipped list has to be present under this path.
        passports = dynamic_cast<PassportTemplateObjList*>(
            engine.Assets().Load("data/booth/PassportTemplateObjList"));
        passports->LoadMainStoryData(story);
        templates.PassportTemplateList = passports;
        templates.DocumentTemplateList = dynamic_cast<DocumentTemplateObjList*>(
            engine.Assets().Load("data/booth/DocumentTemplateObjList"));
        // The first field stays empty; the other two are the closed and the opened prefab.
        templates.FakePassportTemplate = {"", "prefabs/desk/papers/FakePassport_closed",
                                          "prefabs/desk/papers/FakePassport_opened"};
        templates.SoldierTempVisa = {"", "prefabs/desk/papers/SoldierTempVisa_closed",
                                     "prefabs/desk/papers/SoldierTempVisa_opened"};
        templates.TempPassportTemplate = "prefabs/desk/papers/TempPassport_opened";
        templates.SmallTempPassportTemplate = "prefabs/desk/papers/TempPassport_closed";
        // The asset database takes ownership of the four objects added here. The fixture keeps
        // plain pointers to them and must not delete them.
        verdict = &engine.Assets().Add(std::make_unique<PassportVerificationData>(), "data/test/Verdict");
        givenBack = &engine.Assets().Add(std::make_unique<IntGameEvent>(), "data/test/GivenBack");
        papersPut = &engine.Assets().Add(std::make_unique<GameEvent>(), "data/test/PapersPut");
        putAgain = &engine.Assets().Add(std::make_unique<GameEvent>(), "data/test/PutAgain");
    }

    // The entrant's object with its controller, set up with `documents`.
    DocumentController* MakeEntrant(DocumentController::DocumentList documents,
                                    const std::string& country = "Bost") {
        // A second call points entrantObj at the new object without destroying the earlier one.
        // Both entrants would then share the same verdict, templates and events.
        entrantObj = GameObject::Create("Entrant");
        auto* controller = entrantObj->AddComponent<DocumentController>();
        DocumentControllerSetup setup;
        setup.passportVerificationData = verdict;
        // Passes the address of the fixture's own container, not a copy, so BuildBooth must have
        // filled it before the controller uses it.
        setup.documentTemplates = &templates;
        // Given separately from the papers: for a matching entrant, pass the same country here and
        // to EveryPaperRecord. Both default to Bost.
        setup.countryName = country;
        setup.documents = std::move(documents);
        Transform* points = desk->transform().Find("Points");
        setup.documentOnDeskPoint = points->Find("SmallDeskPoint");
        setup.documentInCheckingPoint = points->Find("RightDeskPoint");
        setup.invisiblePoint = points->Find("InvisiblePoint");
        setup.documentGivenBackEvent = givenBack;
        setup.papersPutOnDeskEvent = papersPut;
        setup.passportPutOnDeskAgainEvent = putAgain;
        // Unlike the three events above, this one is the shipped asset, so listeners on that same
        // asset can be reached as well.
        setup.itemsChangedGameEvent =
            dynamic_cast<ItemsChangedGameEvent*>(engine.Assets().Load("data/desk/events/ItemsChanged"));
        controller->Initialize(std::move(setup));
        return controller;
    }

    DocumentTemplatesContainer templates;
    PassportTemplateObjList* passports = nullptr;
    PassportVerificationData* verdict = nullptr;
    IntGameEvent* givenBack = nullptr;
    GameEvent* papersPut = nullptr;
    GameEvent* putAgain = nullptr;
    GameObject* entrantObj = nullptr;
};

}  // namespace vk::test
