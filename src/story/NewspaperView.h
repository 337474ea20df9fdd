#pragma once
// The printed page of the morning newspaper: one layout per group of stories, each with the paper's name,
// the date, the front picture, the main article and the side articles.

#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "story/DailyNewspaperContent.h"
#include "story/NewspaperSectionView.h"

namespace vk {

struct NewspaperViewData {
    std::vector<MainStoryName> mainStories;  // the stories printed with this layout
    Ref<GameObject> RootObj;
    Ref<UIText> NewspaperNameText;
    Ref<UIText> DateText;
    Ref<Image> MainImage;
    Ref<NewspaperSectionView> MainSectionView;
    std::vector<Ref<NewspaperSectionView>> SubSectionViews;
};

class NewspaperView : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* NewspaperNameKey = "newspaper/common/name";

    NewspaperView() = default;
    NewspaperView(const NewspaperView&) = default;

    // Prints the page in the running story's layout; side articles without a view are not printed.
    void Initialize(const DailyNewspaperContent& content, const std::string& date, const std::string& sprite);

    std::vector<NewspaperViewData> NewspaperViewDatas;
};

}  // namespace vk
