#pragma once
// The dispatch guard: every hook, routine step, callback and listener runs inside it, so a thrown exception
// is logged with the object's name and the frame goes on.

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/object/Object.h"

namespace vk {

void ReportDispatchException(const Object* context, std::string_view what, std::string_view message);

template <typename F>
bool Guarded(const Object* context, std::string_view what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ReportDispatchException(context, what, e.what());
    } catch (...) {
        ReportDispatchException(context, what, "unknown exception");
    }
    return false;
}

}  // namespace vk
