#pragma once
// Who hears of the lines a reader has looked at: LogCapture's Contains and Count tell it of each line they
// match, so a checking sink further down can tell the errors a test asserted on from the ones it did not.

#include <functional>

#include "engine/base/Log.h"

namespace vk {

// Replaces the listener; returns the previous one.
Log::Sink SetLogHandledListener(Log::Sink listener);

}  // namespace vk
