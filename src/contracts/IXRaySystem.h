#pragma once
// The booth's body scanner and chip scanner as the day manager drives them: prepared for every entrant with
// his record's fields and the day's rules, armed when his papers are on the desk, cleared when he has left.
// The desk's XRaySystem and XRaySystemForChip implement them.

#include "engine/object/SceneQuery.h"
#include "papers/DiscrepancyType.h"
#include "papers/EntrantEnums.h"

namespace vk {

class IDailyRegulationSystem;

class IXRaySystem {
public:
    virtual ~IXRaySystem() = default;

    virtual void Initialize(TrivialDiscrepancyType trivialDiscrepancyType, bool caringCustomThing,
                            XRayCustumThing custumThing, DiscrepancyType discrepancyType, int appearanceGroup,
                            IDailyRegulationSystem* dailyRegulationSystem) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    // Brings the scan button (the base story's set days, without a weight declaration).
    virtual void ShowXRayBtn() = 0;
};

class IXRaySystemForChip {
public:
    virtual ~IXRaySystemForChip() = default;

    virtual void Initialize(bool isEquippedWithChip, int appearanceGroup) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void ShowXRayBtnForChip() = 0;
    virtual void HideXRayBtnForChip() = 0;
};

}  // namespace vk
