#pragma once
// The base of every condition: a designer data asset that answers one yes/no question about the running
// game. Entrant-based kinds judge the entrant stored last with SetEntrant; the caller keeps that entrant
// alive while it asks, and clears it (SetEntrant(nullptr)) when it is done. Booth and desk data hold
// conditions through IBaseCondition.

#include "papers/IBaseCondition.h"

namespace vk {

class BaseCondition : public IBaseCondition {
public:
    void SetEntrant(const Entrant* entrant) override { _entrant = entrant; }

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

// The entry that means "no condition": always holds.
class NoCondition : public BaseCondition {
public:
    bool IsTrue() override { return true; }
};

class AlwaysFalseCondition : public BaseCondition {
public:
    bool IsTrue() override { return false; }
};

}  // namespace vk
