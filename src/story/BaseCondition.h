#pragma once
// A condition as designer data: whether it holds now. Entrant-based conditions judge the entrant stored with
// SetEntrant.

#include <memory>

#include "engine/assets/Asset.h"

namespace vk {

class Entrant;

class BaseCondition : public Asset {
public:
    BaseCondition() = default;
    BaseCondition(const BaseCondition&) = default;
    virtual bool IsTrue() { return true; }
    void SetEntrant(std::shared_ptr<const Entrant> entrant) { _entrant = std::move(entrant); }

protected:
    std::shared_ptr<const Entrant> _entrant;
};

}  // namespace vk
