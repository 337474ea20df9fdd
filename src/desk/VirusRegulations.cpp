/*
 * Judges the virus days by vaccine, travel and chip. The rules go to ListOwnOrPapers as lambdas
 * whose first matching test gives the answer, so the order of tests decides which message is used.
 */
#include "desk/VirusRegulations.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "papers/Entrant.h"

namespace vk {

VK_TYPE_NO_FIELDS(ZLPVaccinated_VisitedTalis_CanEnterIfThereIsNoChip, DailyRegulation);
VK_TYPE_NO_FIELDS(ZLPVaccinated_VisitedTalis_CanEnterIfThereIsNoChip_JorbamaCanEnterWithExpiredVaccineCard,
                  DailyRegulation);
VK_TYPE_NO_FIELDS(ZLPVaccinated_VisitedTalis_CanNotEnter, DailyRegulation);

namespace {

using Own = std::optional<WarningMessage>;

bool VisitedTalis(const ::vk::Entrant& e) {
    return std::find(e.TraveledCountries.begin(), e.TraveledCountries.end(), "Talis") !=
           e.TraveledCountries.end();
}

// A chip alone is no ground for a ban, nor is the vaccine or the journey alone: a chip carrier
// with another vaccine who skipped Talis passes.
bool ChipBanned(const ::vk::Entrant& e) {
    return e.EquippedByChip && (e.VaccineType == VaccineType::ZLP || VisitedTalis(e));
}

}  // namespace

WarningMessage ZLPVaccinated_VisitedTalis_CanEnterIfThereIsNoChip::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        if (ChipBanned(Judged())) return Ban(_texts.ChipEquippedPerson, isApproved);
        return {};
    });
}

WarningMessage ZLPVaccinated_VisitedTalis_CanEnterIfThereIsNoChip_JorbamaCanEnterWithExpiredVaccineCard::
    CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        const ::vk::Entrant& e = Judged();
        // Checked before the exemption, so a Jorboma citizen with a chip and the ZLP vaccine is
        // banned even when the card has expired.
        if (ChipBanned(e)) return Ban(_texts.ChipEquippedPerson, isApproved);
        if (e.CountryName == "Jorboma" && e.DiscrepancyType == DiscrepancyType::ExpiredVaccineCard)
            return MustApprove(_texts.JorbamaCitizenCanEnterWithExpiredVaccineCard, isApproved);
        return {};
    });
}

WarningMessage ZLPVaccinated_VisitedTalis_CanNotEnter::CheckDailyRegulation(bool isApproved) {
    return ListOwnOrPapers(isApproved, [&]() -> Own {
        const ::vk::Entrant& e = Judged();
        // Someone to whom both grounds apply gets the vaccine message, as it is tested first.
        if (e.VaccineType == VaccineType::ZLP) return Ban(_texts.ZLPVaccinatedWarning, isApproved);
        if (VisitedTalis(e)) return Ban(_texts.TraveledTalisWarning, isApproved);
        return {};
    });
}

}  // namespace vk
