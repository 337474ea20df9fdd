#pragma once
// A designer data asset that answers one yes/no question about the running game. Entrant-based kinds judge
// the entrant stored last with SetEntrant; the caller keeps that entrant alive while it asks, and clears it
// (SetEntrant(nullptr)) when it is done.

#include "engine/assets/Asset.h"

namespace vk {

class Entrant;

class BaseCondition : public Asset {
public:
    virtual bool IsTrue() = 0;
    void SetEntrant(const Entrant* entrant) { _entrant = entrant; }

protected:
    BaseCondition() = default;
    BaseCondition(const BaseCondition&) = default;
    const Entrant* _entrant = nullptr;
};

// Always holds; the player-story required papers use it.
class AlwaysTrueCondition : public BaseCondition {
public:
    bool IsTrue() override { return true; }
};

}  // namespace vk
