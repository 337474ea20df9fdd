#pragma once
// One declaration button of the microphone panel: it declares one discrepancy of the entrant at the booth,
// judges whether he really has it and reports the answer. Armed only while his papers are on the desk.

#include <memory>

#include "contracts/IDiscrepancyDetector.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"

namespace vk {

class DiscrepancyDeclarationActivator;
class SoundObject;

class BaseDiscrepancyDetector : public Component, public IDiscrepancyDetector {
public:
    void Initialize(std::shared_ptr<const Entrant> entrant, SoundObject* discrepancyButtonSound) override;
    void ActivateDetector() override { _isActive = true; }
    void DeactivateDetector() override { _isActive = false; }
    bool IsActive() const override { return _isActive; }
    // The button's press.
    virtual void DetectDiscrepancy() = 0;

protected:
    BaseDiscrepancyDetector() = default;
    BaseDiscrepancyDetector(const BaseDiscrepancyDetector&) = default;

    void PlaySound() const;
    DiscrepancyDeclarationActivator* Activator() const;

    RunTime<std::shared_ptr<const Entrant>> _entrant;
    RunTime<Ref<SoundObject>> _discrepancyButtonSound;

private:
    RunTime<bool> _isActive;
};

}  // namespace vk
