#pragma once
// What travels with a declared discrepancy from the declaration panel (or the chip scanner) to the entrant's
// paper check and the arrest system. A new record holds 0 in its three numbers and false.

#include "papers/ConversationType.h"
#include "papers/DiscrepancyType.h"

namespace vk {

struct DiscrepancyDetectedData {
    ::vk::DiscrepancyType DiscrepancyType{};
    ::vk::TrivialDiscrepancyType TrivialDiscrepancyType{};
    ::vk::ConversationType ConversationType{};
    bool IsCorrectDetection = false;
};

}  // namespace vk
