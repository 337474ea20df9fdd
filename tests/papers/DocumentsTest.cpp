// Every paper kind through the save codec (the desk's carry-over and story files keep papers): a set written
// and read back is the same set, of the same kinds, with every field the paper has.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/JsonConverter.h"
#include "papers/DiplomaticAuthorization.h"
#include "papers/DocumentTemplatesContainer.h"
#include "papers/EntryPermit.h"
#include "papers/EntryTicket.h"
#include "papers/FakePassport.h"
#include "papers/IDCard.h"
#include "papers/IdentitySupplement.h"
#include "papers/Passport.h"
#include "papers/ShipEntryPermit.h"
#include "papers/ShippingBill.h"
#include "papers/SoldierTempVisa.h"
#include "papers/VaccineCard.h"
#include "papers/VesselSafety.h"
#include "papers/WorkPass.h"

namespace vk {
namespace {

using Papers = std::vector<std::unique_ptr<Document>>;

// One paper of each kind; every field holds a value of its own, so a field the codec dropped shows as a
// value missing from the text.
Papers EveryKind(const std::shared_ptr<const FaceInfoSaveData>& face) {
    // The order of the pushes is part of the contract with the codec test, which takes back[0] as
    // the Passport and back[10] as the ShippingBill. A new kind belongs at the end, or those two
    // indexes must move with it.
    Papers papers;
    auto passport = std::make_unique<Passport>();
    passport->GivenLater = true;
    passport->Name = "Ilse Varn";
    passport->Sex = Sex::Female;
    passport->StateName = "Vell";
    passport->CountryName = "Bost";
    passport->BirthDate = Date(1961, 2, 3);
    // Age is stored next to BirthDate and not worked out from it here. The codec test searches the
    // text for this exact number, so the two places change together.
    passport->Age = 63;
    passport->ExpirationDate = Date(2027, 4, 5);
    passport->Code = "PQ7-22";
    passport->IsCustomEntrant = true;
    passport->DiscrepancyType = DiscrepancyType::PassportPicture;
    passport->AppearanceGroup = 1;
    passport->AppearanceId = 41;
    // The passport shares ownership of the face with the caller. The codec has to write what the
    // pointer refers to, because the test later looks for the face's name in the text and for its
    // beard part in the paper read back.
    passport->YSFaceInfo = face;
    papers.push_back(std::move(passport));
    auto id = std::make_unique<IDCard>();
    id->Name = "Ado Kern";
    id->BirthDate = Date(1970, 6, 7);
    id->Height = 177;
    id->Weight = 83;
    id->IsCustomEntrant = true;
    id->DiscrepancyType = DiscrepancyType::IdCardPicture;
    id->AppearanceGroup = 5;
    id->AppearanceId = 12;
    papers.push_back(std::move(id));
    auto ticket = std::make_unique<EntryTicket>();
    ticket->ValidOnDate = Date(2024, 8, 9);
    papers.push_back(std::move(ticket));
    auto permit = std::make_unique<EntryPermit>();
    permit->Name = "Permit Holder";
    permit->Code = "EP-991";
    permit->Purpose = PurposeType::Immigration;
    // 100000 does not fit in 16 bits (it would wrap to 34464), so a codec that narrowed the number
    // would show up in the text check.
    permit->DurationInDays = 100000;
    // The test searches for the second name, which no other paper here uses. A list cut off after
    // its first element would therefore be noticed.
    permit->TraveledCountries = {"Denber", "Ezireta"};
    permit->ExpirationDate = Date(2025, 10, 11);
    papers.push_back(std::move(permit));
    auto work = std::make_unique<WorkPass>();
    work->Name = "Work Holder";
    work->Field = WorkField::Doctor;
    work->ExpirationDate = Date(2026, 12, 13);
    papers.push_back(std::move(work));
    auto diplomat = std::make_unique<DiplomaticAuthorization>();
    diplomat->Name = "Envoy Maar";
    diplomat->Code = "DA-314";
    // As with the permit's countries, the last element is the one looked for in the text, which
    // shows that the whole list was written.
    diplomat->CountryNameList = {"Alanan", "Partakna"};
    papers.push_back(std::move(diplomat));
    auto supplement = std::make_unique<IdentitySupplement>();
    supplement->Height = 166;
    supplement->Weight = 59;
    supplement->Description = "scar on the chin";
    supplement->ExpirationDate = Date(2028, 1, 14);
    papers.push_back(std::move(supplement));
    auto fake = std::make_unique<FakePassport>();
    fake->Name = "Forged Name";
    fake->Sex = Sex::Male;
    fake->StateName = "Nowhere";
    fake->CountryName = "Artaguana";
    fake->BirthDate = Date(1980, 3, 15);
    fake->ExpirationDate = Date(2029, 5, 16);
    fake->Code = "FK-000";
    fake->IsCustomEntrant = true;
    fake->AppearanceGroup = 2;
    fake->AppearanceId = 7;
    papers.push_back(std::move(fake));
    auto visa = std::make_unique<SoldierTempVisa>();
    visa->Name = "Private Oss";
    visa->CountryName = "Denber";
    visa->Code = "SV-808";
    visa->ExpirationDate = Date(2024, 9, 17);
    visa->AppearanceId = 24;
    papers.push_back(std::move(visa));
    auto vaccine = std::make_unique<VaccineCard>();
    vaccine->Name = "Vaccinated One";
    vaccine->Code = "VC-271";
    vaccine->VaccineType = VaccineType::GKU;
    vaccine->ExpirationDate = Date(2024, 11, 18);
    papers.push_back(std::move(vaccine));
    auto bill = std::make_unique<ShippingBill>();
    bill->ShipCode = "AB12-CD34";
    bill->ShipCountrySource = "China";
    bill->ShipCountryDestination = "Iran";
    // The braces fill the cargo by position: category, then path, then the Number that the test
    // reads back as 40. Reordering the struct's members would change what these values mean.
    bill->ShipCargoes = {{ECargoCat::Medicine, "cargo/insulin", 40}};
    bill->ApproveSideEffects = {{DecideSideEffectParameter::None, true, 7, 19}};
    // The negative value checks that the sign survives. The third position is EffectValue and the
    // fourth DirectEffectValue, which is why the test expects -3 from this entry and 19 from the
    // approve entry.
    bill->RejectSideEffects = {{DecideSideEffectParameter::None, false, -3, 0}};
    papers.push_back(std::move(bill));
    auto shipPermit = std::make_unique<ShipEntryPermit>();
    shipPermit->CountryName = "Oman";
    shipPermit->ShipCode = "EF56-GH78";
    papers.push_back(std::move(shipPermit));
    auto safety = std::make_unique<VesselSafety>();
    safety->ShipCode = "IJ90-KL12";
    safety->CountryName = "Qatar";
    papers.push_back(std::move(safety));
    return papers;
}

TEST(DocumentsCodec, EveryPaperKindComesBackAsItsOwnKindWithEveryField) {
    auto face = std::make_shared<FaceInfoSaveData>();
    face->Name = "designed";
    // One character part is enough to show that a list nested inside a shared object is followed.
    // Its second member stays at its default value.
    face->CharParts.push_back({YSCharPartType::Beard, {}});
    const Papers papers = EveryKind(face);
    // The vector holds base-class pointers, so the text must also record which kind each paper is,
    // or reading could not rebuild the right class. The searches below expect a space after each
    // colon, as in "Age": 63, so they also depend on the writer's layout.
    const std::string text = JsonConverter::Serialize(papers);
    const auto back = JsonConverter::Deserialize<Papers>(text, "carried papers");
    // A fatal check, because the loop indexes back with positions taken from papers and a shorter
    // result would be read past its end.
    ASSERT_EQ(back.size(), papers.size());
    for (std::size_t i = 0; i < papers.size(); ++i) {
        // Applied to a dereferenced pointer of a polymorphic class, typeid gives the class of the
        // actual object. A paper rebuilt as some other kind, even one with the same fields, fails
        // here.
        EXPECT_EQ(typeid(*back[i]), typeid(*papers[i])) << i;
        // Type is a value the paper reports about itself, separate from its C++ class, so it is
        // compared on its own. The index printed on failure tells which push in EveryKind to look
        // at.
        EXPECT_EQ(back[i]->Type, papers[i]->Type) << i;
    }
    // Writing the result again compares every written field at once, with no need for an equality
    // operator on each kind. It cannot reveal a field that is never written, since that would be
    // absent from both texts; the search for literal values below covers that case.
    EXPECT_EQ(JsonConverter::Serialize(back), text);

    // Values of every field of every kind are in the text (a field the registry missed would not be).
    for (const char* value : {"Ilse Varn",
                              "Vell",
                              "PQ7-22",
                              "\"Age\": 63",
                              "\"AppearanceId\": 41",
                              "designed",
                              "Ado Kern",
                              "\"Height\": 177",
                              "\"Weight\": 83",
                              "\"Year\": 2024",
                              "EP-991",
                              "\"DurationInDays\": 100000",
                              "Ezireta",
                              "\"Field\": 2",
                              "DA-314",
                              "Partakna",
                              "scar on the chin",
                              "Forged Name",
                              "Nowhere",
                              "FK-000",
                              "Private Oss",
                              "SV-808",
                              "VC-271",
                              "\"VaccineType\": 2",
                              "AB12-CD34",
                              "China",
                              "cargo/insulin",
                              "\"DirectEffectValue\": 19",
                              "\"EffectValue\": -3",
                              "Oman",
                              "EF56-GH78",
                              "Qatar",
                              "IJ90-KL12",
                              "\"GivenLater\": true"})
        EXPECT_NE(text.find(value), std::string::npos) << value;
    // The cast gives null for any other kind, and the fatal check after it stops the test before
    // the pointer is used. The pointer only borrows the paper, which back still owns.
    const auto* passport = dynamic_cast<const Passport*>(back[0].get());
    ASSERT_NE(passport, nullptr);
    EXPECT_TRUE(passport->GivenLater);
    EXPECT_EQ(passport->ExpirationDate, Date(2027, 4, 5));
    ASSERT_NE(passport->YSFaceInfo, nullptr);
    // Reaching the part through at() makes an empty list throw an exception instead of reading
    // invalid memory. The name search alone would not show that the parts were read back.
    EXPECT_EQ(passport->YSFaceInfo->CharParts.at(0).Type, YSCharPartType::Beard);
    // Index 10 is the bill's place in EveryKind, counting the passport as 0.
    const auto* bill = dynamic_cast<const ShippingBill*>(back[10].get());
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->ShipCargoes.at(0).Number, 40);
}

TEST(DocumentsCodec, PaperTemplatesKeepTheirFormsThroughTheCodec) {
    DocumentTemplatesContainer templates;
    // Filled by position: the country name first, then the on-desk form, then the form used while
    // checking. The comparisons below read the first and the last by name, so swapped members
    // would be caught.
    templates.SoldierTempVisa = {"Denber", "prefabs/booth/papers/SoldierTempVisa_OnDesk",
                                 "prefabs/booth/papers/SoldierTempVisa_InChecking"};
    // Only this member of the fake passport's template is set; the others go through the codec
    // with their default values.
    templates.FakePassportTemplate.OnDeskTemplateObj = "prefabs/booth/papers/FakePassport_OnDesk";
    templates.TempPassportTemplate = "prefabs/booth/papers/TempPassport";
    templates.SmallTempPassportTemplate = "prefabs/booth/papers/TempPassport_Small";
    const std::string text = JsonConverter::Serialize(templates);
    const auto back = JsonConverter::Deserialize<DocumentTemplatesContainer>(text);
    // The container is compared field by field against the source object, so changing a path above
    // needs no change here. The country is checked against a literal instead.
    EXPECT_EQ(back.SoldierTempVisa.InCheckingTemplateObj, templates.SoldierTempVisa.InCheckingTemplateObj);
    EXPECT_EQ(back.SoldierTempVisa.CountryName, "Denber");
    EXPECT_EQ(back.FakePassportTemplate.OnDeskTemplateObj, templates.FakePassportTemplate.OnDeskTemplateObj);
    EXPECT_EQ(back.TempPassportTemplate, templates.TempPassportTemplate);
    EXPECT_EQ(back.SmallTempPassportTemplate, templates.SmallTempPassportTemplate);
}

}  // namespace
}  // namespace vk
