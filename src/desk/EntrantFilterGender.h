#pragma once
// The sex a filter row of the casual rules or of a player story admits. The story editor's rows keep the
// same numbers.

#include "papers/EntrantEnums.h"
#include "papers/Gender.h"

namespace vk {

// A row of All admits either sex; otherwise the names must agree.
inline bool GenderAdmits(Gender gender, Sex sex) {
    if (gender == Gender::All) return true;
    return (gender == Gender::Male && sex == Sex::Male) || (gender == Gender::Female && sex == Sex::Female);
}

}  // namespace vk
