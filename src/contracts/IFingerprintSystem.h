#pragma once
// The booth's fingerprint tool as the booth reaches it (found in the scene): the day manager prepares it for
// every entrant, arms it when his papers are on the desk and clears it when he has left; the paper check
// hands the empty sheet over. The desk's FingerprintSystem implements it.

#include <string>

#include "engine/object/SceneQuery.h"
#include "papers/DiscrepancyType.h"

namespace vk {

class IDailyRegulationSystem;

class IFingerprintSystem {
public:
    virtual ~IFingerprintSystem() = default;

    // The false name planted on one of the current entrant's papers, which the fingerprint record shows as
    // his known alias; empty when he has none.
    virtual void SetAliasName(std::string text) = 0;
    // The empty sheet handed to the entrant: taken off the counter and printed.
    virtual void GetFingerprintPaper() = 0;
    // The entrant's prints on the small sheet, put on the counter.
    virtual void GiveFingerprint() = 0;

    // Per entrant: the tool is cleared and disarmed, with his name mismatch kind and the day's rules.
    virtual void Initialize(TrivialDiscrepancyType trivialDiscrepancyType, IDailyRegulationSystem* rules) = 0;
    // Armed once his papers are on the desk; cleared when he has left.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void SetCurEntrantName(std::string name) = 0;
    // His own print differs from the record filed under his name.
    virtual void SetThumbDiscrepancy(bool hasThumbDiscrepancy) = 0;
    // Brings the fingerprint button (a story day that shows it without a declaration).
    virtual void ShowFingerPrintBtn() = 0;
};

}  // namespace vk
