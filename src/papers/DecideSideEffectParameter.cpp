#include "papers/DecideSideEffectParameter.h"

#include "engine/reflect/EnumRegistry.h"

namespace vk {

// Designer data (verdict effects, store items, the chapter's parameter lists) names the parameters.
VK_ENUM(DecideSideEffectParameter, IranMoney, IranPeople, IranMilitary, ArabiaBlock, EastBlock, WestBlock,
        IranPeopleFood, IranPeoplePower, IranPeopleFuel, IranPeopleHealth, IranMilitaryDeffence,
        IranMilitaryOffence, WarEnemyMilitaryDeffence, WarEnemyMilitaryOffencee, None);

}  // namespace vk
