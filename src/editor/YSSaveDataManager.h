#pragma once
// The story editor's file store: each player story is one file "story_<n>.txt" in the folder "YourStory" of
// the persistent folder, numbered from 0 without gaps, and the face presets are "characters_preset.txt"
// there. The records themselves live in booth (the booth day, its rules and the papers read them); the store
// names each of them as its own. Story files are outside input: a file that is not a story record is logged
// and read as an empty entry at its number, so the later numbers never shift. File names are made from
// numbers only, and every write replaces its file whole and atomically.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseSingleton.h"
#include "engine/reflect/Reflectable.h"
#include "papers/StorySaveData.h"

namespace vk {

class YSSaveDataManager : public BaseSingleton<YSSaveDataManager> {
    VK_REFLECTABLE;

public:
    using StorySaveData = ::vk::StorySaveData;
    using FirstStoryPageSaveData = ::vk::FirstStoryPageSaveData;
    using DaySaveData = ::vk::DaySaveData;
    using ConditionalNewspaperSaveData = ::vk::ConditionalNewspaperSaveData;
    using RulesSaveData = ::vk::RulesSaveData;
    using OfficialLetterSaveData = ::vk::OfficialLetterSaveData;
    using BriefRuleSaveData = ::vk::BriefRuleSaveData;
    using RequiredDocumentsSaveData = ::vk::RequiredDocumentsSaveData;
    using AuthorizedEntrantsSaveData = ::vk::AuthorizedEntrantsSaveData;
    using ChooseEntrantsSaveData = ::vk::ChooseEntrantsSaveData;
    using PersonSaveData = ::vk::PersonSaveData;
    using EntrantInfoSaveData = ::vk::EntrantInfoSaveData;
    using ConversationSaveData = ::vk::ConversationSaveData;
    using MessageSaveData = ::vk::MessageSaveData;
    using DayAdvancedSaveData = ::vk::DayAdvancedSaveData;
    using StoryAdvancedSaveData = ::vk::StoryAdvancedSaveData;
    using StoryAdvancedCountriesSaveData = ::vk::StoryAdvancedCountriesSaveData;
    using StoryAdvancedCostOfLivingSaveData = ::vk::StoryAdvancedCostOfLivingSaveData;
    using CostOfLivingClassSaveData = ::vk::CostOfLivingClassSaveData;
    using FaceInfoSaveData = ::vk::FaceInfoSaveData;
    using YSCharPartSaveData = ::vk::YSCharPartSaveData;
    using YSCharElementSaveData = ::vk::YSCharElementSaveData;
    using CharactersPresetSaveData = ::vk::CharactersPresetSaveData;

    // The store keeps nothing between calls, so its operations are class-wide; the scene holds the component
    // so that the editor's panels find the store as they find every other part of the scene.

    static std::filesystem::path GetSaveDataDirectory();
    static std::filesystem::path StoryPath(int storyNumber);

    // Writes the story whole as "story_<storyNumber>.txt"; false (logged) when nothing was written, and the
    // old file is then untouched. A negative number names no file.
    static bool SaveStory(const StorySaveData& storyData, int storyNumber);
    // Replaces <dir>/<fileName>.txt whole, making the folder first.
    static bool Write(const std::string& value, const std::string& fileName,
                      const std::filesystem::path& dir);

    // Every story from number 0 up to the first missing number, in number order. A file that cannot be read
    // as a story gives a null entry at its place.
    static std::vector<std::shared_ptr<StorySaveData>> LoadStories();

    // Deletes the story's file; a missing file is logged and nothing else happens.
    static void RemoveStory(int storyIdx);
    // Moves the story file to the other number's name; a missing file is logged and nothing moves.
    static void RenameStory(int curStoryIdx, int newStoryIdx);

    static bool SaveCharactersPreset(const CharactersPresetSaveData& presetData);
    // No file: a new, empty record. A file that is not a presets record: null, logged.
    static std::shared_ptr<CharactersPresetSaveData> LoadCharactersPreset();
    // Moves a presets file that cannot be read out of the way ("characters_preset.unreadable<n>.txt", the
    // first free n), so the next save does not overwrite what is in it. True when nothing is left in the way.
    static bool KeepPresetsFileAside();
};

}  // namespace vk
