#pragma once
// A declaration button of the microphone panel as the day manager drives it: for every entrant it is
// initialised (and disarmed), armed once his papers are on the desk and disarmed when he has left. A disarmed
// detector ignores presses. The desk's detectors implement it; the day manager finds them in the scene.

#include <memory>
#include <vector>

#include "engine/object/SceneQuery.h"

namespace vk {

class Entrant;
class SoundObject;

class IDiscrepancyDetector {
public:
    virtual ~IDiscrepancyDetector() = default;

    virtual void Initialize(std::shared_ptr<const Entrant> entrant, SoundObject* discrepancyButtonSound) = 0;
    virtual void ActivateDetector() = 0;
    virtual void DeactivateDetector() = 0;
    virtual bool IsActive() const = 0;

    // Every detector of the booth, the panel's hidden columns included.
    static std::vector<IDiscrepancyDetector*> FindAll() {
        return FindObjectsByType<IDiscrepancyDetector>(true);
    }
};

}  // namespace vk
