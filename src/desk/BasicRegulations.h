#pragma once
// The two simplest rule kinds: a day on which everybody may enter, and an ordinary day judged by the
// entrant's list and his papers.

#include "desk/DailyRegulation.h"

namespace vk {

// Everybody must be approved, whatever his papers or list.
class AllAreAllowedRegulation : public DailyRegulation {};

// The list decides for an entrant on one; everybody else is denied exactly for a discrepancy.
class NormalDayRegulation : public DailyRegulation {
public:
    WarningMessage CheckDailyRegulation(bool isApproved) override;
};

}  // namespace vk
