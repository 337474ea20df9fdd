#pragma once
// What a morning newspaper prints: a main article and side articles in print order, each a title and a text
// (keys of the story's texts, or a player story's own texts while it is tested), some marked with a
// handwritten note and red lines.

#include <string>
#include <vector>

#include "core/MainStoryName.h"

namespace vk {

struct NewspaperSection {
    std::string Title;
    std::string Description;
    bool HasHandwriting = false;
    std::string Handwriting;  // the key of the handwritten note
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

    // Every text key under "newspaper" of the story being edited.
    std::vector<std::string> GetAllNewpspaperLocalizationFileKeys() const;
};

struct DailyNewspaperContent {
    NewspaperSection MainSection;
    std::vector<NewspaperSection> SubSections;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;

    // Reloads the texts of the story being edited.
    void Reload() const;
};

}  // namespace vk
