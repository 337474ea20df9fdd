#pragma once
// The rules of one booth day: an ordered list of rule assets that together judge every verdict. An
// approval is wrong as soon as one rule objects; a denial only when every rule demanded approval. While the
// player is poisoned the system judges without asking the rules.

#include <memory>
#include <string>
#include <vector>

#include "contracts/IDailyRegulationSystem.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"

namespace vk {

class DailyRegulation;

class DailyRegulationSystem : public IDailyRegulationSystem {
public:
    std::vector<Ref<DailyRegulation>> regulations;

    DailyRegulationSystem() = default;
    DailyRegulationSystem(const DailyRegulationSystem&) = default;

    void Initialize() override;
    void ResetSystem(std::shared_ptr<const Entrant> entrant, int currentEntrantIdx) override;
    void EntrantScanned(bool isScanned) override;
    void FingerPrintTaken(bool isTaken) override;
    const std::vector<std::string>& Check(bool isApproved) override;

    const std::vector<Ref<DailyRegulation>>& GetRegulations() const { return regulations; }

    // Whether the system judges normally from the next entrant on (the poisoned player's story response
    // clears it and sets it again).
    bool OldWorksCorrectly() const { return _oldWorksCorrectly; }
    void SetOldWorksCorrectly(bool value) { _oldWorksCorrectly = value; }
    bool WorksCorrectly() const { return _worksCorrectly; }

private:
    RunTime<std::vector<std::string>> _warningMessages;
    RunTime<bool, true> _oldWorksCorrectly;
    RunTime<bool, true> _worksCorrectly;
};

// Designer data: a list of day rule systems, with no behaviour of its own.
class DailyRegulationSystemList : public Asset {
public:
    std::vector<Ref<DailyRegulationSystem>> List;
};

}  // namespace vk
