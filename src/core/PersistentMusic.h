#pragma once
// The music tracks that outlive scene changes.

namespace vk {

enum class PersistentMusic { Main = 0, ResultPage = 1, Room2Finished = 2 };

}  // namespace vk
