#pragma once
// The rewarded advertisement the booth asks for (a bribe seen only after an advertisement). The online
// AdManager implements it.

#include <functional>

#include "engine/object/SceneQuery.h"

namespace vk {

class IAdManager {
public:
    virtual ~IAdManager() = default;

    static IAdManager* Find() { return FindFirstObjectByType<IAdManager>(); }

    // Shows the bribe advertisement; `reward` runs when it pays out.
    virtual void TryToShowBribeAd(std::function<void()> reward) = 0;
};

}  // namespace vk
