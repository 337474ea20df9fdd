#pragma once
// One card of the achievements screen: icon, localized name and description, the short text, the icon grey
// and at half brightness until the achievement is earned and a tick once it is. Each text is written to its
// left-to-right and its right-to-left label; the one the current language reads is shown.

#include "economy/BaseAchievementView.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace vk {

class AchievementCard : public BaseAchievementView {
public:
    static constexpr Color EarnedColor{1, 1, 1, 1};
    static constexpr Color NotEarnedColor{0.5f, 0.5f, 0.5f, 1};

    void Render(const AchievementData& data, bool status) override;

    Ref<Image> _icon;
    Ref<UIText> _displayNameText;
    Ref<UIText> _descriptionText;
    Ref<UIText> _briefDescriptionText;
    Ref<UIText> _displayNameTextRTL;
    Ref<UIText> _descriptionTextRTL;
    Ref<UIText> _briefDescriptionTextRTL;
    Ref<Image> _tick;
};

}  // namespace vk
