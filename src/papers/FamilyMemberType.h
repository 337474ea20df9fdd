#pragma once
// Who a member of the inspector's family is; the saved family records and the story's family events name
// members by it.

namespace vk {

enum class FamilyMemberType : int { None = -1, Wife = 0, Son = 1, Daughter = 2, Mother = 3 };

}  // namespace vk
