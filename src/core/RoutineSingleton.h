#pragma once
// A persistent object on which routines can be started; nothing in the game calls it today.

#include <string>

#include "core/PersistentBaseSingleton.h"

namespace vk {

class RoutineSingleton : public PersistentBaseSingleton<RoutineSingleton> {
public:
    RoutineHandle StartTheRoutine(Routine routine) { return StartRoutine(std::move(routine)); }
    // The start-by-name form: the routine that this component's method of that name returns for `arg`.
    RoutineHandle StartTheRoutine(const std::string& methodName, const std::string& arg) {
        return StartRoutineByName(methodName, arg);
    }
};

}  // namespace vk
