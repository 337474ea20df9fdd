#pragma once
// The per-story catalogue of unique names: entrant tags, item names, task names, request-dialog tags, and the
// collection-item names of all stories.

#include <string>
#include <vector>

#include "core/AssetBaseSingleton.h"
#include "core/DataLists.h"
#include "core/MainStoryName.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

struct StoryUniqueNamesData {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    Ref<StringList> Names;
};

class StringListContainer : public AssetBaseSingleton<StringListContainer> {
    VK_REFLECTABLE;

public:
    Ref<StringList> CollectionUniqueNames;

    // The stored lists themselves (callers only read them); a story without a record gives an empty list.
    const std::vector<std::string>& GetAllEntrantUniqueTags(MainStoryName story) const;
    const std::vector<std::string>& GetAllItemUniqueNames(MainStoryName story) const;
    const std::vector<std::string>& GetAllTaskUniqueNames(MainStoryName story) const;
    const std::vector<std::string>& GetAllERequestPopupUniqueTags(MainStoryName story) const;
    const std::vector<std::string>& GetAllCollectionUniqueNames() const;
    // The story's item names, then every collection name (doubles kept).
    std::vector<std::string> GetAllItemAndCollectionUniqueNames(MainStoryName story) const;

private:
    static const std::vector<std::string>& NamesOf(const std::vector<StoryUniqueNamesData>& list,
                                                   MainStoryName story);
    std::vector<StoryUniqueNamesData> _storyEntrantTagsList;
    std::vector<StoryUniqueNamesData> _storyItemUniqueNamesList;
    std::vector<StoryUniqueNamesData> _storyTaskUniqueNamesList;
    std::vector<StoryUniqueNamesData> _storyRequestPopupUniqueTagList;
};

// The designers' name pickers of the components that name items or tasks: the story's names from the
// catalogue, or none when the catalogue is missing.
std::vector<std::string> ItemNamesForPicker(MainStoryName story);
std::vector<std::string> TaskNamesForPicker(MainStoryName story);

}  // namespace vk
