#pragma once
// The day's rules as the day script and the day manager know them. The script references a rule asset of
// this kind; the desk's rule system implements it.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace vk {

class Entrant;

class IDailyRegulationSystem : public Asset {
public:
    // Once per booth day: judge normally.
    virtual void Initialize() = 0;
    // For every entrant once his record exists: every rule now judges him; no scan or fingerprint yet.
    virtual void ResetSystem(std::shared_ptr<const Entrant> entrant, int currentEntrantIdx) = 0;
    virtual void EntrantScanned(bool isScanned) = 0;
    virtual void FingerPrintTaken(bool isTaken) = 0;
    // The warning texts of the verdict; empty when it was right. The list is the system's own and is
    // refilled by the next call: a caller that keeps it must copy it.
    virtual const std::vector<std::string>& Check(bool isApproved) = 0;

protected:
    IDailyRegulationSystem() = default;
    IDailyRegulationSystem(const IDailyRegulationSystem&) = default;
};

}  // namespace vk
