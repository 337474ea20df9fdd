/*
 * Picks one button list by the current running mode when the component is enabled, then switches
 * its buttons on or off by comparing today's day index with each button's own. The lists that were
 * not picked are left untouched. The work is done once per enable, so a later change of day shows
 * only at the next enable.
 */
#include "desk/DiscrepancyDeclarationButtonActivator.h"

#include "core/RunningMode.h"
#include "core/Variables.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(DiscrepancyDeclarationButton, DiscrepancyDeclarationButton, _dayNumber, _button);
VK_TYPE(StoryDiscrepancyDeclarationButton, StoryDiscrepancyDeclarationButton, MainStoryName, Buttons);
VK_TYPE(DiscrepancyDeclarationButtonActivator, Component, _dayNumber, _casualDiscrepancyDeclarationButtons,
        _endlessDiscrepancyDeclarationButtons, _storyDiscrepancyDeclarationButtons,
        _discrepancyDeclarationButtons);

void DiscrepancyDeclarationButton::TryActivate(int today) const {
    // An unset day counts as 0. With today at 3, a button for day 3 goes on and one for day 4 goes
    // off.
    if (GameObject* b = _button.Get()) b->SetActive(today >= (_dayNumber ? _dayNumber->Value : 0));
}

void DiscrepancyDeclarationButton::Activate() const {
    if (GameObject* b = _button.Get()) b->SetActive(true);
}

void DiscrepancyDeclarationButtonActivator::OnEnable() {
    const RunningMode mode = RunningMode::Current();
    const std::vector<DiscrepancyDeclarationButton>* buttons = nullptr;
    if (mode.IsPlayerStoryUnderTest() || mode.IsCasual) {
        buttons = &_casualDiscrepancyDeclarationButtons;
    } else if (mode.IsEndless()) {
        buttons = &_endlessDiscrepancyDeclarationButtons;
    } else {
        for (const auto& story : _storyDiscrepancyDeclarationButtons)
            if (story.MainStoryName == mode.StoryName) {
                buttons = &story.Buttons;
                break;
            }
    }
    // A story without an entry changes no button.
    if (!buttons) return;
    const int today = _dayNumber ? _dayNumber->Value : 0;
    for (const auto& button : *buttons) button.TryActivate(today);
}

}  // namespace vk
