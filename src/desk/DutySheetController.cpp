/*
 * On enable, the running mode decides whether both forms are active; if so, the counter form is
 * parked and the pair is announced as added. On disable the pair is announced as removed. _onDesk
 * links the two, so a removal is raised only after an enable that laid the sheet out.
 */
#include "desk/DutySheetController.h"

#include "core/RunningMode.h"
#include "desk/PaperForms.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DutySheetController, Component, _smallDutySheet, _dutySheet, _invisiblePoint, _itemsChangedEvent);

void DutySheetController::OnEnable() {
    const RunningMode mode = RunningMode::Current();
    const bool seaBorder = mode.IsMainStories() && !mode.IsPlayerStoryUnderTest() &&
                           mode.StoryName == MainStoryName::StraitofKelvora;
    _onDesk = seaBorder;
    for (GameObject* form : {_smallDutySheet.Get(), _dutySheet.Get()})
        if (form) form->SetActive(seaBorder);
    if (!seaBorder) return;
    // Moved before the event is raised, so its listeners find the form already parked.
    if (GameObject* counter = _smallDutySheet.Get(); counter && _invisiblePoint)
        counter->transform().SetPosition(_invisiblePoint->position());
    RaiseItemsChanged(ItemChangeType::Added);
}

void DutySheetController::OnDisable() {
    if (!_onDesk) return;
    _onDesk = false;
    RaiseItemsChanged(ItemChangeType::Removed);
}

void DutySheetController::RaiseItemsChanged(ItemChangeType change) {
    RaisePaperFormsChanged(_itemsChangedEvent.Get(), &gameObject(), _dutySheet, _smallDutySheet, change);
}

}  // namespace vk
