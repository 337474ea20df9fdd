#pragma once
// One pooled button of the story list. It owns its story's record tree while it shows it: every editor opened
// from it (intro pages, days, story settings) edits that same tree in memory. A story whose file could not be
// read has no tree; its button keeps its number and can only be removed.

#include <vector>

#include <memory>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/ui/UIText.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSStoryBtn : public Component {
    VK_REFLECTABLE;

public:
    int StoryNumber = 0;
    std::shared_ptr<StorySaveData> StoryData;

    // A story read from its file (null when the file could not be read).
    void Load(int storyNumber, std::shared_ptr<StorySaveData> storyData);
    // A new story with the six starting countries; its file is written at once.
    void Init(int storyNumber);
    void UpdateStoryNumber();
    // The six countries of a new story, named in the current language.
    static std::vector<CountryInfo> InitStoryDataAdvancedCountries();

    void FirstStoryBtnClicked();
    void DaysBtnClicked();
    void AdvancedBtnClicked();
    void RemoveBtnClicked();

    // The pooled list's binding: the record is the list's entry for this story.
    void Bind(std::shared_ptr<StorySaveData>* record, int position);
    void SaveInputFields() {}
    void UpdateUI() { UpdateStoryNumber(); }

private:
    bool HasStory() const;
    template <typename Panel, typename Open>
    void OpenEditor(const char* what, Open&& open);

    Ref<UIText> _name;
};

}  // namespace vk
