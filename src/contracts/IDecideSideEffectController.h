#pragma once
// The sea-border chapter's country parameters as the booth and the desk change them. Nothing implements it
// yet: callers find it with Find() and change nothing when none is loaded.

#include <functional>

#include "engine/object/SceneQuery.h"
#include "papers/DecideSideEffectParameter.h"

namespace vk {

class IDecideSideEffectController {
public:
    virtual ~IDecideSideEffectController() = default;
    virtual int GetValueof(DecideSideEffectParameter parameter) const = 0;
    // Adds a signed amount with the bars' animation; `finished` (may be empty) runs when they have done.
    virtual void AddValueToParameter(int amount, DecideSideEffectParameter parameter,
                                     std::function<void()> finished) = 0;

    static IDecideSideEffectController* Find() {
        return FindFirstObjectByType<IDecideSideEffectController>();
    }
};

}  // namespace vk
