#pragma once
// A yes/no question about the running game, as booth and desk data hold it (a day's required papers, a day
// script's entrant rows). The story's conditions implement it.

#include "engine/assets/Asset.h"

namespace vk {

class Entrant;

class IBaseCondition : public Asset {
public:
    // Computed at the call; the same condition may answer differently later in the day.
    virtual bool IsTrue() = 0;
    // Entrant-based conditions judge this entrant; the caller keeps him alive while it asks and clears him
    // (nullptr) when it is done. Other conditions ignore it.
    virtual void SetEntrant(const Entrant* entrant) = 0;

protected:
    IBaseCondition() = default;
    IBaseCondition(const IBaseCondition&) = default;
};

}  // namespace vk
