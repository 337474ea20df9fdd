#pragma once
// What names one achievement: its identity (also the preference key of its earned state), the localization
// keys of the card's name and description, its kind, the card's short text and its icon. Designer data.

#include <string>
#include <vector>

#include "economy/AchievementType.h"
#include "engine/assets/Asset.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/render/Sprite.h"

namespace vk {

class AchievementData : public Asset {
    VK_REFLECTABLE;

public:
    const std::string& AchivementName() const { return _achivementName; }
    const std::string& DisplayName() const { return _displayName; }
    const std::string& Description() const { return _description; }
    const std::string& DisplayNameKey() const { return _displayNameKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    AchievementType Type() const { return type; }
    const std::string& BriefDescriptionText() const { return _briefDescriptionText; }
    const Sprite* Icon() const { return _icon.Get(); }

    // Every key of the general text table, for choosing the two keys while the data is edited.
    static std::vector<std::string> GetAllKeyNames();

private:
    std::string _achivementName;
    std::string _displayName;
    std::string _description;
    std::string _displayNameKey;
    std::string _descriptionKey;
    AchievementType type = AchievementType::None;
    std::string _briefDescriptionText;
    Ref<Sprite> _icon;
};

}  // namespace vk
