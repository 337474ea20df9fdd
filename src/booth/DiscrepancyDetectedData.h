/*
 * Carries one declaration made by the player to its listeners: what was declared, whether it was
 * right and which conversation answers it.
 */
#pragma once
// The payload of the discrepancy-detected channel.

#include "booth/DiscrepancyType.h"
#include "story/ConversationType.h"

namespace vk {

struct DiscrepancyDetectedData {
    ::vk::DiscrepancyType DiscrepancyType = ::vk::DiscrepancyType::None;
    ::vk::TrivialDiscrepancyType TrivialDiscrepancyType = ::vk::TrivialDiscrepancyType::None;
    ::vk::ConversationType ConversationType = ::vk::ConversationType::None;
    // False until set, so an unfilled payload reads as a wrong declaration.
    bool IsCorrectDetection = false;
};

}  // namespace vk
