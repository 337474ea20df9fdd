#pragma once
// The declaration buttons of the microphone panel. A DiscrepancyDetector declares one planted discrepancy
// and raises discrepancy-detected for the verification interaction; a TrivialDiscrepancyDetector declares a
// name or weight mismatch and tells the fingerprint tool or the body scanner through its wired response; a
// WantedDiscrepancyDetector declares a wanted person and plays the answer itself.

#include <vector>

#include "booth/BoothEventChannels.h"
#include "contracts/DiscrepancyDeclarationColumnType.h"
#include "desk/BaseDiscrepancyDetector.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"
#include "papers/ConversationType.h"
#include "papers/DiscrepancyType.h"

namespace vk {

class Entrant;

// (declared correctly, the answer's conversation)
class TrivialDiscrepancyDetectedEvent : public ResponseList<bool, ConversationType> {};

class DiscrepancyDetector : public BaseDiscrepancyDetector {
    VK_REFLECTABLE;

public:
    DiscrepancyDetector() = default;
    DiscrepancyDetector(const DiscrepancyDetector&) = default;

    void DetectDiscrepancy() override;
    // Closes the panel unless a running tutorial waits for another button.
    void HideDPanelWithCondition();

    // Whether declaring `declared` in `column` is right for the entrant.
    static bool Judge(const Entrant& entrant, ::vk::DiscrepancyType declared,
                      DiscrepancyDeclarationColumnType column);

    ::vk::DiscrepancyDeclarationColumnType DiscrepancyDeclarationColumnType() const {
        return _discrepancyDeclarationColumnType;
    }
    ::vk::DiscrepancyType DiscrepancyType() const { return _discrepancyType; }

private:
    ::vk::DiscrepancyDeclarationColumnType _discrepancyDeclarationColumnType =
        ::vk::DiscrepancyDeclarationColumnType::None;
    ::vk::DiscrepancyType _discrepancyType = ::vk::DiscrepancyType::None;
    Ref<DiscrepancyDetectedGameEvent> _discrepancyDetectedEvent;
    ConversationType _correctDiscrepancyDetectedConversation =
        ConversationType::AnyCorrectDiscrepancyDetected;
    ConversationType _wrongDiscrepancyDetectedConversation = ConversationType::AnyWrongDiscrepancyDetected;
};

class TrivialDiscrepancyDetector : public BaseDiscrepancyDetector {
    VK_REFLECTABLE;

public:
    TrivialDiscrepancyDetector() = default;
    TrivialDiscrepancyDetector(const TrivialDiscrepancyDetector&) = default;

    void DetectDiscrepancy() override;
    void HideDPanelWithCondition();

    static bool Judge(const Entrant& entrant, const std::vector<TrivialDiscrepancyType>& accepted,
                      DiscrepancyDeclarationColumnType column);

    ::vk::DiscrepancyDeclarationColumnType DiscrepancyDeclarationColumnType() const {
        return _discrepancyDeclarationColumnType;
    }
    ::vk::DiscrepancyType TutorialRelatedDiscrepancyType() const { return _tutorialRelatedDiscrepancyType; }
    // The mismatches this button declares (the automatic player picks its buttons by them).
    const std::vector<TrivialDiscrepancyType>& TrivialDiscrepancyTypes() const {
        return _trivialDiscrepancyTypes;
    }

private:
    ::vk::DiscrepancyDeclarationColumnType _discrepancyDeclarationColumnType =
        ::vk::DiscrepancyDeclarationColumnType::None;
    std::vector<TrivialDiscrepancyType> _trivialDiscrepancyTypes;
    ::vk::DiscrepancyType _tutorialRelatedDiscrepancyType = ::vk::DiscrepancyType::None;
    ConversationType _correctTrivialDiscrepancyDetectedConversation =
        ConversationType::CorrectNameDiscrepancyDetected;
    ConversationType _wrongTrivialDiscrepancyDetectedConversation =
        ConversationType::WrongNameDiscrepancyDetected;
    TrivialDiscrepancyDetectedEvent _trivialDiscrepancyDetectedEvent;
};

class WantedDiscrepancyDetector : public BaseDiscrepancyDetector {
    VK_REFLECTABLE;

public:
    WantedDiscrepancyDetector() = default;
    WantedDiscrepancyDetector(const WantedDiscrepancyDetector&) = default;

    void DetectDiscrepancy() override;

private:
    ResponseList<> _wantedEntrantDetectedEvent;
    ConversationType _correctDiscrepancyDetectedConversation =
        ConversationType::CorrectWantedDiscrepancyDetected;
    ConversationType _wrongDiscrepancyDetectedConversation = ConversationType::WrongWantedDiscrepancyDetected;
};

}  // namespace vk
