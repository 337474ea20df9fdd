/*
 * Holds what the declaration buttons share: the entrant being judged, the press sound and the
 * armed flag, all reset together by Initialize for each entrant.
 */
#include "desk/BaseDiscrepancyDetector.h"

#include "core/SoundObject.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(BaseDiscrepancyDetector, Component);

void BaseDiscrepancyDetector::Initialize(std::shared_ptr<const Entrant> entrant,
                                         SoundObject* discrepancyButtonSound) {
    _entrant = std::move(entrant);
    _discrepancyButtonSound = discrepancyButtonSound;
    // A new entrant starts disarmed, so ActivateDetector has to come after Initialize.
    _isActive = false;
}

void BaseDiscrepancyDetector::PlaySound() const {
    if (SoundObject* sound = _discrepancyButtonSound.Get()) sound->Play();
}

DiscrepancyDeclarationActivator* BaseDiscrepancyDetector::Activator() const {
    return DiscrepancyDeclarationActivator::GetInstance();
}

}  // namespace vk
