/*
 * Carries one entrant through the rule list: ResetSystem prepares the rules, EntrantScanned and
 * FingerPrintTaken pass on what happens at the booth, and Check gathers the warnings for the
 * verdict. Null entries are passed over throughout, so they count neither as an objection nor as a
 * rule asked.
 */
#include "desk/DailyRegulationSystem.h"

#include "desk/DailyRegulation.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DailyRegulationSystem, IDailyRegulationSystem, regulations);
VK_TYPE(DailyRegulationSystemList, Asset, List);

void DailyRegulationSystem::Initialize() {
    _oldWorksCorrectly = true;
    _worksCorrectly = true;
}

void DailyRegulationSystem::ResetSystem(std::shared_ptr<const Entrant> entrant, int currentEntrantIdx) {
    // Between resets, a change made through SetOldWorksCorrectly leaves the judgement of the
    // current entrant as it was.
    _worksCorrectly = _oldWorksCorrectly;
    // The flags are cleared on the whole list before the first Initialize runs, so no rule is set
    // up while another still carries the former entrant's marks.
    for (const auto& rule : regulations) {
        if (!rule) continue;
        rule->IsScanned = false;
        rule->IsFingerPrintTaken = false;
    }
    for (const auto& rule : regulations) {
        if (!rule) {
            Log::Error("A rule of the day's rules {} is missing; it is left out", path());
            continue;
        }
        rule->Initialize(entrant, currentEntrantIdx);
    }
}

void DailyRegulationSystem::EntrantScanned(bool isScanned) {
    for (const auto& rule : regulations)
        if (rule) rule->EntrantScanned(isScanned);
}

void DailyRegulationSystem::FingerPrintTaken(bool isTaken) {
    for (const auto& rule : regulations)
        if (rule) rule->FingerPrintTaken(isTaken);
}

const std::vector<std::string>& DailyRegulationSystem::Check(bool isApproved) {
    _warningMessages.clear();
    std::size_t rulesAsked = 0;
    if (_worksCorrectly) {
        for (const auto& rule : regulations) {
            if (!rule) continue;
            ++rulesAsked;
            // An empty result means no objection. With three rules and a denial, two texts are
            // dropped below and three are kept.
            if (auto text = rule->Check(isApproved)) _warningMessages.push_back(std::move(*text));
        }
    } else {
        // The poisoned player sees wrong everywhere: no rule is asked.
        rulesAsked = 0;
        for (const auto& rule : regulations)
            if (rule) ++rulesAsked;
        _warningMessages.push_back(isApproved ? DailyRegulation::DiscrepancyWarning(DiscrepancyType::Code)
                                              : RegulationText("warning/clear_document_warning"));
    }
    // A denial is wrong only when every rule of the day demanded approval.
    if (!isApproved && _warningMessages.size() != rulesAsked) _warningMessages.clear();
    // The reference is to a member that the next Check clears, so texts needed for longer must be
    // copied.
    return _warningMessages;
}

}  // namespace vk
