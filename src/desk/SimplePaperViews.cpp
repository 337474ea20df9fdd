/*
 * Fills the text elements of nine paper views from the document handed to each. Each Initialize
 * narrows the base pointer to its own paper type and returns with its labels untouched when that
 * fails; otherwise it turns the paper's values into text, mostly through the paper helpers. The
 * text goes either to paired elements, shown according to paper::IsRtl(), or to single labels,
 * where a flag of the view may pick one of two. Nothing here follows later changes to a document,
 * so new values need another Initialize call.
 */
#include "desk/SimplePaperViews.h"

#include "engine/base/Random.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "papers/DiplomaticAuthorization.h"
#include "papers/EntryPermit.h"
#include "papers/EntryTicket.h"
#include "papers/IdentitySupplement.h"
#include "papers/ShipEntryPermit.h"
#include "papers/SoldierTempVisa.h"
#include "papers/VaccineCard.h"
#include "papers/VesselSafety.h"
#include "papers/WorkPass.h"

namespace vk {

// The per-call _countryName is not among the registered fields of these views; Initialize sets it
// from its argument each time.
VK_TYPE(EntryTicketView, Component, _isRtl, _rtlDate, _plainDate);
VK_TYPE(EntryPermitView, Component, _sets, _name, _purpose, _traveledCountries, _expiration, _code);
VK_TYPE(WorkPassView, Component, _hasNewElements, _sets, _name, _field, _expiration, _plainName, _plainField,
        _plainExpiration);
VK_TYPE(IdentitySupplementView, Component, _hasNewElements, _sets, _expiration, _height, _weight, _thumbLtr,
        _thumbRtl, _thumbSprites, _plainExpiration, _plainHeight, _plainWeight);
VK_TYPE(VaccineCardView, Component, _sets, _vaccine, _expiration, _name, _code);
VK_TYPE(DiplomaticAuthorizationView, Component, _isRtl, _name, _countries, _code);
VK_TYPE(ShipEntryPermitView, Component, _shipCode);
VK_TYPE(VesselSafteyView, Component, _shipCode);
VK_TYPE(SoldierTempVisaView, Component, _isRtl, _rtlName, _plainName);

namespace {

// An unassigned label is skipped, so a template that lacks one element still gets its others
// filled.
void SetText(const Ref<WorldTextRenderer>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The fixed-choice templates show one of their two elements and leave the other empty.
void SetOneOf(bool rtl, const Ref<WorldTextRenderer>& rtlLabel, const Ref<WorldTextRenderer>& plainLabel,
              const std::string& text) {
    // Only the chosen label receives the text. With rtl true, rtlLabel is written and switched on,
    // while plainLabel is switched off and keeps whatever text it had.
    SetText(rtl ? rtlLabel : plainLabel, text);
    if (rtlLabel) rtlLabel->gameObject().SetActive(rtl);
    if (plainLabel) plainLabel->gameObject().SetActive(!rtl);
}

// Runs the fill step and reports a std::exception under the view's name instead of passing it to
// the caller. Nothing is rolled back: elements set before the throw keep their new text, later
// ones their old.
template <typename Fill>
void Guarded(const char* view, Fill fill) {
    try {
        fill();
    } catch (const std::exception& e) {
        paper::ReportFailure(view, e);
    }
}

}  // namespace

void EntryTicketView::Initialize(const Document* document, const std::string& countryName) {
    _countryName = countryName;
    // A dynamic_cast of a null pointer gives null, so a missing document and one of another type
    // leave by the same return.
    const auto* ticket = dynamic_cast<const EntryTicket*>(document);
    if (!ticket) return;
    SetOneOf(_isRtl, _rtlDate, _plainDate, paper::DateText(ticket->ValidOnDate));
}

void EntryPermitView::Initialize(const Document* document, const std::string& countryName) {
    _countryName = countryName;
    const auto* permit = dynamic_cast<const EntryPermit*>(document);
    if (!permit) return;
    Guarded("EntryPermitView", [&] {
        _sets.Show(paper::IsRtl());
        _name.Set(permit->Name);
        // The key ends in the enumerator's name, so renaming a Purpose value also changes which
        // text is looked up.
        _purpose.Set(paper::GeneralText("document/entry_permit/purpose/" + EnumName(permit->Purpose)));
        std::string countries;
        for (const auto& c : permit->TraveledCountries) {
            // The separator goes in only once something has been written: three countries give
            // A-B-C, one stands alone, and an empty list gives an empty string.
            if (!countries.empty()) countries += "-";
            countries += paper::CountryText(c);
        }
        _traveledCountries.Set(countries);
        _expiration.Set(paper::DateText(permit->ExpirationDate));
        _code.Set(paper::Native(permit->Code));
    });
}

void WorkPassView::Initialize(const Document* document, const std::string& countryName) {
    _countryName = countryName;
    const auto* pass = dynamic_cast<const WorkPass*>(document);
    if (!pass) return;
    // Both texts are worked out before the branch, so either kind of template shows the same
    // wording.
    std::string field = paper::GeneralText("document/work_pass/fields/" + EnumName(pass->Field));
    std::string until = paper::DateText(pass->ExpirationDate);
    if (_hasNewElements) {
        _sets.Show(paper::IsRtl());
        _name.Set(pass->Name);
        _field.Set(field);
        _expiration.Set(until);
    } else {
        // The paired sets are hidden first, leaving the plain labels to carry the values.
        _sets.Hide();
        SetText(_plainName, pass->Name);
        SetText(_plainField, field);
        SetText(_plainExpiration, until);
    }
}

void IdentitySupplementView::Initialize(const Document* document, const std::string& countryName) {
    _countryName = countryName;
    const auto* supplement = dynamic_cast<const IdentitySupplement*>(document);
    if (!supplement) return;
    std::string until = paper::DateText(supplement->ExpirationDate);
    if (_hasNewElements) {
        _sets.Show(paper::IsRtl());
        _expiration.Set(until);
        _height.Set(paper::Native(std::to_string(supplement->Height)));
        _weight.Set(paper::Native(std::to_string(supplement->Weight)));
    } else {
        _sets.Hide();
        SetText(_plainExpiration, until);
        // Plain labels take the bare decimal digits, a height of 180 as "180", whereas the paired
        // elements get theirs through paper::Native.
        SetText(_plainHeight, std::to_string(supplement->Height));
        SetText(_plainWeight, std::to_string(supplement->Weight));
    }
    // Each direction's picture gets its own draw.
    for (const auto* thumb : {&_thumbLtr, &_thumbRtl})
        if (*thumb && !_thumbSprites.empty())
            (*thumb)->SetSprite(
                _thumbSprites[static_cast<size_t>(Random::Range(0, static_cast<int>(_thumbSprites.size())))]);
}

void VaccineCardView::Initialize(const Document* document, const std::string& countryName) {
    _countryName = countryName;
    const auto* card = dynamic_cast<const VaccineCard*>(document);
    if (!card) return;
    Guarded("VaccineCardView", [&] {
        _sets.Show(paper::IsRtl());
        // The enumerator's name itself is printed, with no text lookup, so renaming a VaccineType
        // value changes what the card shows.
        _vaccine.Set(EnumName(card->VaccineType));
        _expiration.Set(paper::DateText(card->ExpirationDate));
        _name.Set(card->Name);
        _code.Set(paper::Native(card->Code));
    });
}

void DiplomaticAuthorizationView::Initialize(const Document* document, const std::string& countryName) {
    _countryName = countryName;
    const auto* authorization = dynamic_cast<const DiplomaticAuthorization*>(document);
    if (!authorization) return;
    std::string countries;
    for (const auto& c : authorization->CountryNameList) {
        // The break comes before every country but the first, so two countries give two lines with
        // no blank one at the end.
        if (!countries.empty()) countries += "\n";
        countries += paper::CountryText(c);
    }
    // Here the view's own flag, not paper::IsRtl(), picks the half of each ViewText, which is why
    // the pairs are taken apart by hand.
    SetOneOf(_isRtl, _name.Rtl, _name.Ltr, authorization->Name);
    SetOneOf(_isRtl, _countries.Rtl, _countries.Ltr, countries);
    SetOneOf(_isRtl, _code.Rtl, _code.Ltr, paper::Native(authorization->Code));
}

void ShipEntryPermitView::Initialize(const Document* document, const std::string& /*countryName*/) {
    const auto* permit = dynamic_cast<const ShipEntryPermit*>(document);
    if (!permit) return;
    Guarded("ShipEntryPermitView", [&] { SetText(_shipCode, permit->ShipCode); });
}

void VesselSafteyView::Initialize(const Document* document, const std::string& /*countryName*/) {
    const auto* certificate = dynamic_cast<const VesselSafety*>(document);
    if (!certificate) return;
    // The report name follows the view's spelling, Saftey, while the paper type is VesselSafety; a
    // search has to try both.
    Guarded("VesselSafteyView", [&] { SetText(_shipCode, certificate->ShipCode); });
}

void SoldierTempVisaView::Initialize(const Document* document, const std::string& /*countryName*/) {
    const auto* visa = dynamic_cast<const SoldierTempVisa*>(document);
    if (!visa) return;
    SetOneOf(_isRtl, _rtlName, _plainName, visa->Name);
}

}  // namespace vk
