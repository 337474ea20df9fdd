/*
 * Builds the messages that the exception constructors pass to their base.
 */
#include "core/GameExceptions.h"

#include <fmt/format.h>

namespace vk {

std::string CurEntrantAtOfficeException::GetMessage(int day, int currentEntrantIdx) {
    // Day index 0 prints as day 1, while entrant index 0 stays 0.
    return fmt::format("CurEntrantAtOfficeException, day: {}, currentEntrantIdx: {}", day + 1,
                       currentEntrantIdx);
}

std::string NotFoundKeyException::GetMessage(std::string_view key) {
    return fmt::format("Key {} was not found in the dictionary", key);
}

}  // namespace vk
