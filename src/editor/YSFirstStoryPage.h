#pragma once
// One pooled row of the intro pages panel: the page's text and its picture, chosen among the page pictures
// with Previous and Next (stored at once); removal is not confirmed.

#include <string>

#include "core/SpriteLists.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSFirstStoryPage : public Component {
    VK_REFLECTABLE;

public:
    Ref<UIText> PageNumberText;
    Ref<UIText> ImageNumberText;
    Ref<InputField> InputText;
    Ref<::vk::Image> Image;
    FirstStoryPageSaveData* FSPageData = nullptr;  // null while the row is a spare

    // A new page showing the first picture, with an empty text.
    FirstStoryPageSaveData NewPage() const;
    int ImageIdx() const { return _imageIdx; }

    void Bind(FirstStoryPageSaveData* record, int position);
    void UpdateUI();
    void SaveInputFields();
    void PrevBtnClicked();
    void NextBtnClicked();
    void RemoveBtnClicked();

private:
    const vk::Sprite* Picture(int idx) const;
    int PictureCount() const;
    int FindPicture(const std::string& name) const;
    void ShowPicture(int idx);

    Ref<PageImageDatabase> _pageImageDatabase;
    int _pageNumber = 0;
    int _imageIdx = 0;
};

}  // namespace vk
