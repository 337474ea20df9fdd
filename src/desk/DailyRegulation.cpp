/*
 * Judges an approval or a denial for one entrant and supplies the warning that explains a wrong
 * one. Initialize comes first: it loads the texts and stores the entrant whom the list and papers
 * tests read. A rule's CheckDailyRegulation then states which verdict is demanded, usually built
 * from the shared tests here, and Check compares that with the verdict given. Errors thrown on the
 * way end in Check, where the rule abstains. The remaining helpers turn keys and country names
 * into text for the current language.
 */
#include "desk/DailyRegulation.h"

#include <stdexcept>
#include <utility>

#include "core/LanguageType.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/Countries.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE_NO_FIELDS(DailyRegulation, Asset);

// Two cases end in the key: no localization system exists, or its lookup returns an empty text.
std::string RegulationText(const std::string& key) {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    std::string text = texts ? texts->GetTextByKey(key) : std::string();
    return text.empty() ? key : text;
}

void RegulationTexts::Load() {
    using T = RegulationTexts;
    // The country, scan and fingerprint rules are written for the base story, but a day of any story may
    // list them: all these texts are general texts, read in every mode.
    static const std::pair<std::string T::*, const char*> kKeys[] = {
        {&T::WhiteListWarning, "warning/white_list_warning"},
        {&T::BlackListWarning, "warning/black_list_warning"},
        {&T::AllCitizensAreAllowed, "warning/all_citizens_allowed_enter_warning"},
        {&T::ClearDocumentWarning, "warning/clear_document_warning"},
        {&T::TraveledTalisWarning, "warning/traveled_talis_approved"},
        {&T::ZLPVaccinatedWarning, "warning/zlp_vaccinated_approved"},
        {&T::ChipEquippedPerson, "warning/chip_equipped_person"},
        {&T::JorbamaCitizenCanEnterWithExpiredVaccineCard,
         "warning/jorbama_citizen_can_enter_with_expired_vaccinecard"},
        {&T::CargoesContainForbiddinItem, "warning/cargoes_contain_forbiddin_item"},
        {&T::CargoesContainMoreThanTwoUniqueCargoType,
         "warning/cargoes_contain_more_than_two_unique_cargoType"},
        {&T::CargoesContainForbiddenBatch, "warning/cargoes_contain_forbidden_batch"},
        {&T::AltaiCitizensAreAllowed, "warning/altai_allowed_enter_warning"},
        {&T::OnlyAltaiCitizensAreAllowed, "warning/only_altai_allowed_enter_warning"},
        {&T::OnlyInternalCitizensAndDiplomatsAreAllowed,
         "warning/only_internal_citizens_and_diplomats_allowed_enter_warning"},
        {&T::OnlyDenberCitizenAreAllowed, "warning/only_denber_citizen_are_allowed"},
        {&T::OnlyDiplomatsAndAlananEziretaCitizensAreAllowed,
         "warning/only_diplomats_and_alanan_ezireta_citizens_allowed_enter_warning"},
        {&T::AllDenberianShouldBeScaned, "warning/all_denberian_shouldbe_scaned_warning"},
        {&T::AllForeignerShouldBeScaned, "warning/all_foreigner_shouldbe_scaned_warning"},
        {&T::AllBostianHasToGiveFingerPrint, "warning/all_bostian_hasto_give_fingerprint"},
    };
    // Each row ties a member to its key, so one loop fills them all. A new field in
    // RegulationTexts needs a row above, or it stays empty.
    for (const auto& [member, key] : kKeys) this->*member = RegulationText(key);
}

const std::map<DiscrepancyType, std::string>& DailyRegulation::DiscrepancyWarningKeyDictionary() {
    using D = DiscrepancyType;
    // Every discrepancy an entrant can carry has its warning, the missing ship papers included: approving a
    // ship without its papers is a wrong verdict like any other.
    static const std::map<D, std::string> table = {
        {D::NoDocument, "warning/no_document_warning"},
        {D::NoPassport, "warning/no_passport_warning"},
        {D::NoIdCard, "warning/no_idcard_warning"},
        {D::NoVaccineCard, "warning/no_vaccine_card_warning"},
        {D::NoEntryTicket, "warning/no_entry_ticket_warning"},
        {D::NoEntryPermit, "warning/no_entry_permit_warning"},
        {D::NoIdentitySupplement, "warning/no_identity_supplement_warning"},
        {D::NoWorkPass, "warning/no_work_pass_warning"},
        {D::ExpiredPassport, "warning/expired_passport_warning"},
        {D::PassportPicture, "warning/passport_picture_warning"},
        {D::ExpiredEntryPermit, "warning/expired_entry_permit_warning"},
        {D::Code, "warning/code_warning"},
        {D::IdCardPicture, "warning/idcard_picture_warning"},
        {D::NameAndFingerprint, "warning/name_and_thumb_warning"},
        {D::Sex, "warning/sex_warning"},
        {D::Height, "warning/height_warning"},
        {D::WeightAndXRay, "warning/weight_and_xray_warning"},
        {D::ExpiredEntryTicket, "warning/expired_entry_ticket_warning"},
        {D::ExpiredIdentitySupplement, "warning/expired_identity_supplement_warning"},
        {D::ExpiredWorkPass, "warning/expired_workpass_warning"},
        {D::ExpiredVaccineCard, "warning/expired_vaccine_card_warning"},
        {D::FakePassport, "warning/fake_passport_warning"},
        {D::IsWanted, "warning/is_wanted_warning"},
        {D::NoShippingBill, "warning/no_shipping_bill_warning"},
        {D::NoShipEntryPermit, "warning/no_ship_entry_permit_warning"},
        {D::NoVesselSafetyCertificate, "warning/no_vessel_safety_certificate_warning"},
        {D::LessCargoesDuty, "warning/less_cargoes_duty_warning"},
    };
    return table;
}

std::string DailyRegulation::DiscrepancyWarning(DiscrepancyType type) {
    const auto& table = DiscrepancyWarningKeyDictionary();
    auto it = table.find(type);
    // When a rule is being checked, this exception reaches Check, which logs it and lets the
    // verdict pass. A new discrepancy kind therefore needs a row in the table before an entrant
    // carries it.
    if (it == table.end())
        throw std::out_of_range("no warning text for the discrepancy " +
                                std::to_string(static_cast<int>(type)));
    return RegulationText(it->second);
}

// The shared pointer keeps the entrant alive while the rule holds him, and he stays set until the
// next call. The base kind has no use for the index.
void DailyRegulation::Initialize(std::shared_ptr<const ::vk::Entrant> entrant, int /*currentEntrantIdx*/) {
    _texts.Load();
    Entrant = std::move(entrant);
}

// Reads neither the entrant nor the tool flags, so this base test gives its answer even when no
// entrant is set.
WarningMessage DailyRegulation::CheckDailyRegulation(bool isApproved) {
    return MustApprove(_texts.AllCitizensAreAllowed, isApproved);
}

void DailyRegulation::LoadYSData(const AuthorizedEntrantsSaveData&) {}

std::optional<std::string> DailyRegulation::Check(bool isApproved) {
    WarningMessage message;
    try {
        message = CheckDailyRegulation(isApproved);
    } catch (const std::exception& e) {
        // An error counts as no objection, for approval and denial alike, so a broken rule cannot
        // blame the player for either verdict.
        Log::Error("The rule {} cannot judge this entrant ({}); it does not object", path(), e.what());
        return std::nullopt;
    }
    // This flag alone decides whether the verdict was right; the text only explains it. A rule
    // must therefore set the flag for both verdicts, even where it gives no text. For a ban the
    // flag is false: approving returns the message, denying returns nothing.
    if (message.MustBeApproved == isApproved) return std::nullopt;
    return message.Message;
}

const ::vk::Entrant& DailyRegulation::Judged() const {
    // The list and papers tests take the entrant from here, so a missing one becomes an exception
    // that Check can catch instead of a null access.
    if (!Entrant) throw std::logic_error("the rule has no entrant: ResetSystem was not called for him");
    return *Entrant;
}

std::string DailyRegulation::HomeCountryName() {
    const CountryInfo* home = Countries::GetMainCountry();
    // Inside a rule this makes the rule abstain, as a comparison with an empty country name could
    // give a wrong judgement.
    if (!home) throw std::logic_error("the active country list has no home country");
    return home->CountryName;
}

bool DailyRegulation::IsOnList() const {
    // Both lists count. ListOwnOrPapers then skips the kind's own test and the papers, so a
    // white-listed entrant must be approved even with a discrepancy.
    return Judged().EntrantListType != EntrantListType::None;
}

WarningMessage DailyRegulation::Ban(const std::string& text, bool isApproved) {
    WarningMessage m;
    m.MustBeApproved = false;
    // The text is filled in only for the wrong verdict, since Check drops the message when the
    // verdict is right.
    if (isApproved) m.Message = text;
    return m;
}

WarningMessage DailyRegulation::MustApprove(const std::string& text, bool isApproved) {
    WarningMessage m;
    m.MustBeApproved = true;
    if (!isApproved) m.Message = text;
    return m;
}

WarningMessage DailyRegulation::CheckDiscrepancy(bool isApproved) const {
    const DiscrepancyType type = Judged().DiscrepancyType;
    if (type == DiscrepancyType::None) return MustApprove(_texts.ClearDocumentWarning, isApproved);
    WarningMessage m;
    m.MustBeApproved = false;
    // The table is consulted only after an approval. Denying an entrant whose discrepancy has no
    // row is still judged right, while approving him throws.
    if (isApproved) m.Message = DiscrepancyWarning(type);
    return m;
}

WarningMessage DailyRegulation::CheckEntrantListType(bool isApproved) const {
    const EntrantListType type = Judged().EntrantListType;
    if (type == EntrantListType::BlackList) return Ban(_texts.BlackListWarning, isApproved);
    // Entrants on the white list and on no list both arrive here and must be approved. Only the
    // white list explains a denial; for an unlisted entrant the flag is set and the text is left
    // unset.
    WarningMessage m;
    m.MustBeApproved = true;
    if (type == EntrantListType::WhiteList && !isApproved) m.Message = _texts.WhiteListWarning;
    return m;
}

namespace {

// Gives the countries' shown names separated by commas, or an empty string for an empty list. The
// mode selects which set of keys is read. A country without a translation appears as its whole
// key, prefix included.
std::string JoinedCountryTexts(const std::vector<std::string>& countryNames) {
    const RunningMode mode = RunningMode::Current();
    const std::string prefix =
        mode.IsCasual || mode.IsEndless() ? "RefBook/page-map/countries/" : "countries/";
    std::string joined;
    for (const auto& name : countryNames) {
        // The separator goes before every name except the first, so two names give one comma and
        // none trails.
        if (!joined.empty()) joined += ", ";
        joined += RegulationText(prefix + name);
    }
    return joined;
}

// Prefers the language of the running localization system and uses the global setting only when
// there is none.
LanguageType LanguageNow() {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    return texts ? texts->CurrentLanguageType() : CurrentLanguageType();
}

}  // namespace

// The sentence is put together from fragments: the country names first, then the shared ending
// about not being allowed to enter.
std::string DailyRegulation::GetCitizensAreNotAllowed(const std::vector<std::string>& countryNames) {
    return JoinedCountryTexts(countryNames) + " " +
           RegulationText("warning/citizens_not_allowed_enter_warning");
}

std::string DailyRegulation::GetMaleCitizensAreNotAllowed(const std::vector<std::string>& countryNames) {
    const std::string joined = JoinedCountryTexts(countryNames);
    // Russian puts the sex before the countries, which the fragments cannot say.
    if (LanguageNow() == LanguageType::Russian)
        return "Гражданам мужского пола из " + joined + " вход запрещен";
    // Other languages keep the fragment order: countries, the word for male, then the same ending
    // as the general ban.
    return joined + " " + RegulationText("document/common/sex/male") + " " +
           RegulationText("warning/citizens_not_allowed_enter_warning");
}

}  // namespace vk
