#pragma once
// What one rule says of the current entrant: the verdict it demands and the warning shown when the player
// gave the other one. A rule with nothing to say leaves Message empty (none).

#include <optional>
#include <string>

namespace vk {

struct WarningMessage {
    std::optional<std::string> Message;
    bool MustBeApproved = false;
};

}  // namespace vk
