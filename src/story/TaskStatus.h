#pragma once
// The outcome of a story task.

namespace vk {

enum class TaskStatus : int { None = -1, Success = 0, Failure = 1 };

}  // namespace vk
