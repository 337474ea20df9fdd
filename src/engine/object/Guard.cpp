/*
 * Logs what was running, the object's debug name and the message; a null context gets a
 * placeholder name.
 */
#include "engine/object/Guard.h"

namespace vk {

void ReportDispatchException(const Object* context, std::string_view what, std::string_view message) {
    Log::Error("Exception in {} of '{}': {}", what, context ? context->DebugName() : std::string("<none>"),
               message);
}

}  // namespace vk
