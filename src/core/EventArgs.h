#pragma once
// The argument record of change announcements that carry nothing but the fact of the change.

namespace vk {

struct EventArgs {
    static const EventArgs Empty;
};

inline const EventArgs EventArgs::Empty{};

}  // namespace vk
