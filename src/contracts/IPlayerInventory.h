#pragma once
// What the desk reads of the player's coin wallet and booth skins: the look of the chosen stamp. The
// economy's PlayerInventory implements it; without one in the scene the stamp keeps its default look.

#include "contracts/SkinStampType.h"
#include "engine/object/SceneQuery.h"

namespace vk {

class IPlayerInventory {
public:
    virtual ~IPlayerInventory() = default;

    virtual SkinStampType ChoosedStampType() const = 0;
};

}  // namespace vk
