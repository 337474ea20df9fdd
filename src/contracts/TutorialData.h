#pragma once
// One step of a day's tutorial chain as content: what kind of step it is and, for the steps that point at a
// paper, an item or a declaration button, which one.

#include <string>

#include "contracts/DiscrepancyDeclarationColumnType.h"
#include "core/MainStoryName.h"
#include "papers/DiscrepancyType.h"
#include "papers/DocumentType.h"

namespace vk {

enum class TutorialType : int {
    None = -1,
    RegulationPaper = 0,
    RefBook = 1,
    TouchMicrophone = 2,
    NextPersonButton = 3,
    DragDocToTheRight = 4,
    OpenStamp = 5,
    PressAnyStampButton = 6,
    DragDocToTheEntrant = 7,
    DiscrepancyButton = 8,
    FingerPrintButton = 9,
    ScanButton = 10,
    ArrestButton = 11,
    RegulationPaper1PageCasual = 12,
};

enum class TutorialStatus : int { None = -1, Started = 0, Finished = 1 };

struct TutorialData {
    vk::TutorialType TutorialType = vk::TutorialType::None;
    // The two drag steps: a desk item (by ItemName) rather than a paper (by DocumentType).
    bool IsItem = false;
    vk::DocumentType DocumentType{};
    std::string ItemName;
    // The declaration-button step: the button's column and discrepancy; for the Other column's name and
    // fingerprint discrepancy, which of its two buttons.
    DiscrepancyDeclarationColumnType DiscrepancyColumn = DiscrepancyDeclarationColumnType::None;
    DiscrepancyType Discrepancy{};
    bool IsNameOnOtherColumn = false;
    bool IsFingerPrintOnOtherColumn = false;
    // The story whose item names the designer is offered.
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
};

}  // namespace vk
