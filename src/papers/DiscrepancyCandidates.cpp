/*
 * Works out which faults fit an entrant's papers and draws one major and one minor fault from
 * them. PapersCarriedBy turns the day's rules into a set of paper kinds, Discrepancies lists the
 * major faults those kinds allow, and DrawDiscrepancy picks one. Remaining then removes the paper
 * a missing-paper fault takes away, and DrawTrivial draws the minor fault from what is left. The
 * functions share no state; each result is handed to the next step, so the order matters.
 */
#include "papers/DiscrepancyCandidates.h"

#include <algorithm>
#include <utility>

#include "engine/base/Random.h"
#include "papers/Entrant.h"

namespace vk {

bool CarriedPapers::Has(DocumentType type) const {
    return std::find(Kinds.begin(), Kinds.end(), type) != Kinds.end();
}

CarriedPapers DiscrepancyCandidates::PapersCarriedBy(
    const std::vector<RequiredDocumentsInDay::DocConstrain>& requiredDocs,
    const std::shared_ptr<const Entrant>& entrant) {
    static constexpr DocumentType kinds[] = {
        DocumentType::Passport,
        DocumentType::IdCard,
        DocumentType::EntryTicket,
        DocumentType::EntryPermit,
        DocumentType::WorkPass,
        DocumentType::IdentitySupplement,
        DocumentType::DiplomaticAuthorization,
        DocumentType::VaccineCard,
        DocumentType::ShippingBill,
        DocumentType::ShipEntryPermit,
        DocumentType::VesselSafetyCertificate,
    };
    CarriedPapers papers;
    for (auto kind : kinds) {
        // Without an entrant the citizenship is unknown, so the diplomatic authorization is left
        // out then too.
        if (kind == DocumentType::DiplomaticAuthorization &&
            (!entrant || entrant->CitizenType != CitizenType::ForeignDiplomat))
            continue;
        // With no entrant only the day's requirement can be tested; the conditions that depend on
        // a person are skipped.
        const bool carried = entrant
                                 ? RequiredDocumentsInDay::IsRequiredAndAllowed(requiredDocs, kind, *entrant)
                                 : RequiredDocumentsInDay::IsRequired(requiredDocs, kind);
        if (carried) papers.Kinds.push_back(kind);
    }
    if (entrant && papers.Has(DocumentType::EntryPermit) && !papers.Has(DocumentType::WorkPass) &&
        entrant->Purpose != PurposeType::Work) {
        // The question is asked of a copy, so the entrant keeps his real purpose.
        Entrant worker = *entrant;
        worker.Purpose = PurposeType::Work;
        papers.WorkPassAsWorker =
            RequiredDocumentsInDay::IsRequiredAndAllowed(requiredDocs, DocumentType::WorkPass, worker);
    }
    return papers;
}

std::vector<DiscrepancyType> DiscrepancyCandidates::Discrepancies(CitizenType citizen,
                                                                  const CarriedPapers& papers,
                                                                  bool hasFingerprintSystem,
                                                                  bool hasXraySystem, int dayNumber,
                                                                  bool playerStoryUnderTest) {
    using D = DiscrepancyType;
    using P = DocumentType;
    std::vector<D> c;
    const bool passport = papers.Has(P::Passport);
    if (passport) c.insert(c.end(), {D::ExpiredPassport, D::PassportPicture, D::Sex});
    // Only these five kinds count as another paper; a passport with just a vaccine card does not
    // allow NoPassport under a player-story test.
    const bool otherPaper = papers.Has(P::EntryTicket) || papers.Has(P::IdCard) ||
                            papers.Has(P::EntryPermit) || papers.Has(P::IdentitySupplement) ||
                            papers.Has(P::WorkPass);
    if (passport && (playerStoryUnderTest ? otherPaper : dayNumber >= 2)) c.push_back(D::NoPassport);
    if (hasFingerprintSystem) c.push_back(D::NameAndFingerprint);
    // A foreigner with passport and entry permit on day 2, with no fingerprint system and no
    // possible work pass, gets seven candidates: three passport faults, NoPassport, NoEntryPermit,
    // Code and ExpiredEntryPermit.
    switch (citizen) {
        case CitizenType::InternalCitizen:
            if (papers.Has(P::IdCard)) {
                c.insert(c.end(), {D::NoIdCard, D::IdCardPicture, D::Height});
                if (hasXraySystem) c.push_back(D::WeightAndXRay);
            }
            break;
        case CitizenType::OtherForeign:
            if (papers.Has(P::EntryPermit)) {
                c.push_back(D::NoEntryPermit);
                if (passport) c.push_back(D::Code);  // the code is compared with the passport's
                c.push_back(D::ExpiredEntryPermit);
            }
            if (papers.Has(P::EntryTicket)) c.insert(c.end(), {D::NoEntryTicket, D::ExpiredEntryTicket});
            if (papers.Has(P::IdentitySupplement)) {
                c.insert(c.end(), {D::NoIdentitySupplement, D::Height, D::ExpiredIdentitySupplement});
                if (hasXraySystem) c.push_back(D::WeightAndXRay);
            }
            // Also offered to a foreigner who has no work pass yet but would need one as a worker,
            // since the fault itself changes his purpose.
            if (papers.CanCarryWorkPass()) c.insert(c.end(), {D::NoWorkPass, D::ExpiredWorkPass});
            break;
        case CitizenType::ForeignDiplomat:
            if (papers.Has(P::DiplomaticAuthorization) && passport) c.push_back(D::Code);
            break;
        default:
            // Any other citizenship gets no faults at all, and the passport and fingerprint
            // entries gathered above are dropped.
            return {};
    }
    return c;
}

std::vector<TrivialDiscrepancyType> DiscrepancyCandidates::NameMismatches(CitizenType citizen,
                                                                          const CarriedPapers& papers) {
    using T = TrivialDiscrepancyType;
    using P = DocumentType;
    std::vector<T> c;
    // Each mismatch compares another paper with the passport, so without a passport there is
    // nothing to compare.
    if (!papers.Has(P::Passport)) return c;
    switch (citizen) {
        case CitizenType::InternalCitizen:
            if (papers.Has(P::IdCard)) c.push_back(T::NameInIdCardAndPassport);
            break;
        case CitizenType::OtherForeign:
            if (papers.Has(P::EntryPermit)) c.push_back(T::NameInEntryPermitAndPassport);
            if (papers.CanCarryWorkPass()) c.push_back(T::NameInWorkPassAndPassport);
            break;
        case CitizenType::ForeignDiplomat:
            if (papers.Has(P::DiplomaticAuthorization))
                c.push_back(T::NameInDiplomaticAuthorizationAndPassport);
            break;
        default:
            break;
    }
    return c;
}

// Everyone but an internal citizen maps to the identity supplement, whether or not he carries one;
// DrawTrivial checks that separately.
DocumentType DiscrepancyCandidates::WeightPaper(CitizenType citizen) {
    return citizen == CitizenType::InternalCitizen ? DocumentType::IdCard : DocumentType::IdentitySupplement;
}

CarriedPapers DiscrepancyCandidates::Remaining(const CarriedPapers& papers, DiscrepancyType discrepancy) {
    using D = DiscrepancyType;
    using P = DocumentType;
    static constexpr std::pair<D, P> takenOut[] = {
        {D::NoPassport, P::Passport},
        {D::NoIdCard, P::IdCard},
        {D::NoEntryTicket, P::EntryTicket},
        {D::NoEntryPermit, P::EntryPermit},
        {D::NoIdentitySupplement, P::IdentitySupplement},
        {D::NoWorkPass, P::WorkPass},
        {D::NoVaccineCard, P::VaccineCard},
        {D::NoShippingBill, P::ShippingBill},
        {D::NoShipEntryPermit, P::ShipEntryPermit},
        {D::NoVesselSafetyCertificate, P::VesselSafetyCertificate},
    };
    // Works on a copy, and a discrepancy that is not in the table returns the papers unchanged.
    CarriedPapers left = papers;
    for (auto [missing, kind] : takenOut)
        if (missing == discrepancy) std::erase(left.Kinds, kind);
    // Without this, CanCarryWorkPass would still say yes and a name mismatch could land on the
    // missing work pass.
    if (discrepancy == D::NoWorkPass) left.WorkPassAsWorker = false;
    return left;
}

DiscrepancyType DiscrepancyCandidates::DrawDiscrepancy(const std::vector<DiscrepancyType>& candidates,
                                                       bool chanceOfNone, float noneThreshold) {
    // The draw happens only when chanceOfNone is set. A threshold of 0.7 gives None about three
    // times in ten.
    if (chanceOfNone && Random::Range(0.0f, 1.0f) > noneThreshold) return DiscrepancyType::None;
    if (candidates.empty()) return DiscrepancyType::None;
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

TrivialDiscrepancyType DiscrepancyCandidates::DrawTrivial(DiscrepancyType discrepancy, CitizenType citizen,
                                                          const CarriedPapers& papers, bool hasXraySystem) {
    using T = TrivialDiscrepancyType;
    // The papers should already have been through Remaining, as this function does not take out a
    // missing one itself.
    auto c = NameMismatches(citizen, papers);
    // Captures the list by reference, so it also sees entries added further down; the list must
    // not be empty when it is called.
    const auto pick = [&] {
        return c[static_cast<std::size_t>(Random::Range(0, static_cast<int>(c.size())))];
    };
    // A fingerprint fault takes a name mismatch whenever one is possible, with no None entries to
    // dilute it.
    if (discrepancy == DiscrepancyType::NameAndFingerprint) return c.empty() ? T::None : pick();
    // This fault always brings Weight with it, without a draw.
    if (discrepancy == DiscrepancyType::WeightAndXRay) return T::Weight;
    const float r = Random::Range(0.0f, 1.0f);
    // Weight joins the list only about half the time, and only if the paper it would be planted on
    // is carried.
    if (r > 0.5f && hasXraySystem && papers.Has(WeightPaper(citizen))) c.push_back(T::Weight);
    // The None entries set the odds and keep the list from being empty. One name mismatch and no
    // Weight gives 1 in 6 when there is no major fault, and 1 in 7 when there is one.
    c.insert(c.end(), discrepancy == DiscrepancyType::None ? 5 : 6, T::None);
    return pick();
}

}  // namespace vk
