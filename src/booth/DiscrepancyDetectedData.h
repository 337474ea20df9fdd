#pragma once
// What travels with a declared discrepancy from the declaration panel (or the chip scanner) to the entrant's
// paper check and the arrest system.

#include "booth/DiscrepancyType.h"

namespace vk {

// Defined with the conversations; only its storage is needed here.
enum class ConversationType : int;

struct DiscrepancyDetectedData {
    ::vk::DiscrepancyType DiscrepancyType{};
    ::vk::TrivialDiscrepancyType TrivialDiscrepancyType{};
    ::vk::ConversationType ConversationType{};
    bool IsCorrectDetection = false;
};

}  // namespace vk
