/*
 * Passes the newspaper's key listing and text reload on to the shared LocalizationSystem, each for
 * the object's own story.
 */
#include "story/DailyNewspaperContent.h"

#include "core/LocalizationSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(NewspaperSection, NewspaperSection, Title, Description, HasHandwriting, Handwriting,
        _mainStoryNameEditorUse);
VK_TYPE(DailyNewspaperContent, DailyNewspaperContent, MainSection, SubSections, _mainStoryNameEditorUse);

std::vector<std::string> NewspaperSection::GetAllNewpspaperLocalizationFileKeys() const {
    LocalizationSystem* texts = LocalizationSystem::GetInstance();
    // Without a LocalizationSystem the list is empty, so callers need no null check.
    return texts ? texts->GetAllKeys(_mainStoryNameEditorUse, "newspaper") : std::vector<std::string>{};
}

void DailyNewspaperContent::Reload() const {
    // Const because only the shared texts are loaded; the sections stay as they are.
    if (LocalizationSystem* texts = LocalizationSystem::GetInstance()) texts->Load(_mainStoryNameEditorUse);
}

}  // namespace vk
