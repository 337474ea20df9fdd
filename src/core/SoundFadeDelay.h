#pragma once
// Seconds every sound and music fade waits before it begins; callers time their scenes around it.

namespace vk {

inline constexpr float SoundFadeDelay = 0.1f;

}  // namespace vk
