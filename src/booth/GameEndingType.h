#pragma once
// The endings of a story. Only the values other code names so far are listed; the endings' owner adds the
// rest.

namespace vk {

enum class GameEndingType : int {
    None = -1,
    NoMoney = 0,
    AllFamilyMembersDied = 1,
    PlayerIsFiredForMaxWrongVerificationCount = 30,
};

}  // namespace vk
