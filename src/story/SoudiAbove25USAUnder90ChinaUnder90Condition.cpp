/*
 * Evaluates a story condition from three block values that it reads from the scene's decision
 * parameters when asked; it keeps no state, so the answer follows the current values.
 */
#include "story/SoudiAbove25USAUnder90ChinaUnder90Condition.h"

#include "contracts/IDecideSideEffectController.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(SoudiAbove25USAUnder90ChinaUnder90Condition, BaseCondition);

bool SoudiAbove25USAUnder90ChinaUnder90Condition::IsTrue() {
    const IDecideSideEffectController* parameters = FindSceneService<IDecideSideEffectController>();
    if (!parameters) {
        Log::Error(
            "SoudiAbove25USAUnder90ChinaUnder90Condition: no sea-border parameters in the scene; false");
        return false;
    }
    const int arabia = parameters->GetValueof(DecideSideEffectParameter::ArabiaBlock);
    const int west = parameters->GetValueof(DecideSideEffectParameter::WestBlock);
    const int east = parameters->GetValueof(DecideSideEffectParameter::EastBlock);
    Log::Info("arabiaBlockValue: {}, westBlockValue: {}, eastBlockValue: {}", arabia, west, east);
    // The bounds are strict. Arabia 26 with west and east at 89 holds; Arabia at 25, or either of
    // the others at 90, does not.
    const bool holds = west < 90 && east < 90 && arabia > 25;
    Log::Info("8787 SoudiAbove25USAUnder90ChinaUnder90Condition {}", holds ? "true" : "false");
    return holds;
}

}  // namespace vk
