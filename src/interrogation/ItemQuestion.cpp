/*
 * Turns a press on this object in the desk view into a raised camera, then a played,
 * struck-through question.
 */
#include "interrogation/ItemQuestion.h"

#include "contracts/IPauseMenu.h"
#include "engine/reflect/TypeRegistry.h"
#include "interrogation/MouseCursorController.h"
#include "interrogation/Room2Pointer.h"

namespace vk {

VK_TYPE_NO_FIELDS(ItemQuestion, RoomQuestion);
VK_METHODS(ItemQuestion, OnClicked);

void ItemQuestion::LateUpdate() {
    if (!DeskInView()) return;
    if (Room2Pointer::PressedObject() == &gameObject()) OnClicked();
}

// The question waits for CameraUpAnimEnd, so a pause or the end of time stops a press before the
// camera moves.
void ItemQuestion::OnClicked() {
    if (IPauseMenu::IsPaused() || TimeIsOver()) return;
    RaiseCamera([this] { CameraUpAnimEnd(); });
}

void ItemQuestion::CameraUpAnimEnd() {
    PlayQuestion({});
    StrikeThrough();
    QuestionUsedBefor = true;
}

bool ItemQuestion::PointerIsOverClickable() const {
    return DeskInView() && Room2Pointer::ObjectUnderPointer() == &gameObject();
}

}  // namespace vk
