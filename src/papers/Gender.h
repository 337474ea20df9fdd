#pragma once
// The sex an entrant filter row admits (the casual rules' rows and a player story's rows keep these numbers).

namespace vk {

enum class Gender : int { All = 0, Male = 1, Female = 2 };

}  // namespace vk
