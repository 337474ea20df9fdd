/*
 * Picks the attack for a day by walking the list in order, skipping empty entries; the first match
 * wins, and the default serves the days without one.
 */
#include "story/TerroristOperationController.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(BaseTerroristOperation, Component, _operationDayNumber);
VK_TYPE(TerroristOperationController, Component, _terroristOperations, _defaultTerroristOperation);

BaseTerroristOperation* TerroristOperationController::FindTerroristOperation(int dayNumber) const {
    for (const Ref<BaseTerroristOperation>& operation : _terroristOperations)
        if (operation && operation->OperationDayNumber() == dayNumber) return operation.Get();
    return _defaultTerroristOperation.Get();
}

}  // namespace vk
