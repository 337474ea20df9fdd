#pragma once
// Shows the declaration buttons that belong to the day: each button comes from a day index on, per mode and
// story.

#include <vector>

#include "core/MainStoryName.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class IntVariable;

struct DiscrepancyDeclarationButton {
    Ref<IntVariable> _dayNumber;  // the first day index on which the button shows
    Ref<GameObject> _button;

    // On exactly when today's index has reached the button's day.
    void TryActivate(int today) const;
    void Activate() const;
};

struct StoryDiscrepancyDeclarationButton {
    ::vk::MainStoryName MainStoryName{};
    std::vector<DiscrepancyDeclarationButton> Buttons;
};

class DiscrepancyDeclarationButtonActivator : public Component {
    VK_REFLECTABLE;

public:
    DiscrepancyDeclarationButtonActivator() = default;
    DiscrepancyDeclarationButtonActivator(const DiscrepancyDeclarationButtonActivator&) = default;

protected:
    void OnEnable() override;

private:
    Ref<IntVariable> _dayNumber;
    std::vector<DiscrepancyDeclarationButton> _casualDiscrepancyDeclarationButtons;
    std::vector<DiscrepancyDeclarationButton> _endlessDiscrepancyDeclarationButtons;
    std::vector<StoryDiscrepancyDeclarationButton> _storyDiscrepancyDeclarationButtons;
    std::vector<DiscrepancyDeclarationButton> _discrepancyDeclarationButtons;  // designer field; not used
};

}  // namespace vk
