/*
 * Registers the tutorial step record, together with the enums its kind, status and declaration
 * column use, for reflection.
 */
#include "contracts/TutorialData.h"

#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(TutorialType, None, RegulationPaper, RefBook, TouchMicrophone, NextPersonButton, DragDocToTheRight,
        OpenStamp, PressAnyStampButton, DragDocToTheEntrant, DiscrepancyButton, FingerPrintButton, ScanButton,
        ArrestButton, RegulationPaper1PageCasual);
VK_ENUM(TutorialStatus, None, Started, Finished);
// This enum has its own header but is registered here, beside the record whose DiscrepancyColumn
// field holds it.
VK_ENUM(DiscrepancyDeclarationColumnType, None, Passport, IdCard, EntryTicket, EntryPermit, WorkPass,
        IdentitySupplement, Other, VaccineCard, ShippingBill, ShipEntryPermit, VesselSafety);

VK_TYPE(TutorialData, TutorialData, TutorialType, IsItem, DocumentType, ItemName, DiscrepancyColumn,
        Discrepancy, IsNameOnOtherColumn, IsFingerPrintOnOtherColumn, _mainStoryNameEditorUse);

}  // namespace vk
