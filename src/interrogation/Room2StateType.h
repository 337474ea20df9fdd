#pragma once
// Where the room's camera looks: at the accused, down on the desk, or at the board.

namespace vk {

enum class Room2StateType : int { UpSide = 0, DownSidwe = 1, Board = 2 };

}  // namespace vk
