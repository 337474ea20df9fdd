#pragma once
// Kept empty: a place for debug helpers, none of which ship.

namespace vk {

class CustomDebug {};

}  // namespace vk
