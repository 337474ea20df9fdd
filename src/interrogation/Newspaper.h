#pragma once
// The newspaper pinned on the board: a title and body lines chosen by the answers of earlier days, and the
// short headlines chosen two days before; the first day shows its own content.

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class WorldTextRenderer;

class Newspaper : public Component {
    VK_REFLECTABLE;

public:
    Newspaper() = default;
    Newspaper(const Newspaper&) = default;

    void Init(const std::string& titleKey, const std::vector<std::string>& descriptionKeyList,
              const std::vector<std::string>& shortHeadlineKeyList);
    void InitFirstDay();
    void Render(const std::string& titleKey, const std::vector<std::string>& descriptionKeyList,
                const std::vector<std::string>& shortHeadlineKeyList, bool isFirstDay);

    std::vector<Ref<GameObject>> _objectMeshList;
    std::vector<Ref<GameObject>> _objectSpriteList;
    Ref<WorldTextRenderer> _title;
    Ref<WorldTextRenderer> _description;
    std::string _firstDayTitleKey;
    std::vector<std::string> _firstDayDescriptionKeyList;
    std::vector<std::string> _shortHeadLineKeyList;
};

}  // namespace vk
