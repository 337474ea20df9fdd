#pragma once
// The soldiers outside the booth, as the booth's visit calls them (an arrest). The story's CommandCenter
// implements it.

#include <functional>

namespace vk {

class ICommandCenter {
public:
    virtual ~ICommandCenter() = default;

    // A soldier walks to the office; `arrived` runs when he is there.
    virtual void SoldierWalkToOffice(std::function<void()> arrived) = 0;
};

}  // namespace vk
