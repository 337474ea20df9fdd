/*
 * Turns stories and face presets into JSON text files and back. Saving serialises the record and
 * hands the text to Write; loading goes through ReadRecord, which parses the text, removes null
 * members and only then builds the record. A story's number is its file name and its place in the
 * list, so whoever removes a story must then move each later file down by one. Failures are logged
 * and returned as false or null where the method has a result.
 */
#include "editor/YSSaveDataManager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <system_error>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE_NO_FIELDS(YSSaveDataManager, Component);

namespace {

constexpr const char* kFolderName = "YourStory";
constexpr const char* kPresetsFileName = "characters_preset";

// Leaves out the extension; StoryPath and Write both add ".txt", so saving and loading meet at the
// same file.
std::string StoryFileName(int storyNumber) {
    return fmt::format("story_{}", storyNumber);
}

// Story files keep an absent text, list or record as null; the records here keep those as empty values, so
// a null member is read as a member left out (its default). Walks without recursion, and refuses nesting no
// story needs before anything else reads it.
bool DropNullMembers(nlohmann::json& root) {
    // The root has depth 0, so a value 200 levels down is accepted and one at 201 makes the whole
    // file refused.
    constexpr std::size_t kMaxDepth = 200;
    std::vector<std::pair<nlohmann::json*, std::size_t>> work{{&root, 0}};
    while (!work.empty()) {
        // The pair is copied out before pop_back destroys it.
        auto [value, depth] = work.back();
        work.pop_back();
        if (depth > kMaxDepth) return false;
        if (value->is_object()) {
            for (auto it = value->begin(); it != value->end();) {
                if (it->is_null()) {
                    // The erase returns the next member, so the loop does not step here. Other
                    // members stay where they are in memory, which keeps the pointers already in
                    // the work list valid.
                    it = value->erase(it);
                } else {
                    work.emplace_back(&*it, depth + 1);
                    ++it;
                }
            }
        } else if (value->is_array()) {
            // Nulls inside an array are kept, since removing one would shift the items after it:
            // [1, null, 2] still has three items.
            for (auto& item : *value) work.emplace_back(&item, depth + 1);
        }
    }
    return true;
}

// The record the file holds, or null (logged) when the text is not JSON or names any type outside the
// story format, the root included.
template <typename T>
std::shared_ptr<T> ReadRecord(const std::filesystem::path& path, const char* what) {
    std::optional<std::string> text = Files::ReadAllText(path);
    if (!text) return nullptr;  // logged by Files
    // The last argument turns exceptions off: bad text gives a discarded value, which is tested
    // next.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("[YourStory] {} is not valid JSON and is skipped: {}", what, path.string());
        return nullptr;
    }
    if (!DropNullMembers(json)) {
        Log::Error("[YourStory] {} is nested too deep for a story and is skipped", what);
        return nullptr;
    }
    try {
        // The converter takes text, so the cleaned tree is written out again; passing the original
        // text would bring the nulls back.
        return std::make_shared<T>(JsonConverter::Deserialize<T>(json.dump(), path.string()));
    } catch (const JsonDecodeError& e) {
        Log::Error("[YourStory] {} cannot be read and is skipped: {}", what, e.what());
        return nullptr;
    }
}

}  // namespace

std::filesystem::path YSSaveDataManager::GetSaveDataDirectory() {
    return Paths::PersistentFolder() / kFolderName;
}

// Makes a path for any number, even "story_-1.txt" for -1, so the methods that change files check
// the sign themselves.
std::filesystem::path YSSaveDataManager::StoryPath(int storyNumber) {
    return GetSaveDataDirectory() / (StoryFileName(storyNumber) + ".txt");
}

bool YSSaveDataManager::Write(const std::string& value, const std::string& fileName,
                              const std::filesystem::path& dir) {
    if (!Files::CreateFolder(dir)) {
        Log::Error("[YourStory] the folder {} cannot be made; {} is not written", dir.string(), fileName);
        return false;
    }
    return Files::WriteAllText(dir / (fileName + ".txt"), value);
}

bool YSSaveDataManager::SaveStory(const StorySaveData& storyData, int storyNumber) {
    if (storyNumber < 0) {
        Log::Error("[YourStory] story number {} names no file; nothing is written", storyNumber);
        return false;
    }
    return Write(JsonConverter::Serialize(storyData), StoryFileName(storyNumber), GetSaveDataDirectory());
}

std::vector<std::shared_ptr<StorySaveData>> YSSaveDataManager::LoadStories() {
    // Counts by file name before reading anything. With files 0, 1 and 3 the count is 2, and story
    // 3 is not loaded.
    int count = 0;
    while (Files::Exists(StoryPath(count))) ++count;
    std::vector<std::shared_ptr<StorySaveData>> stories;
    stories.reserve(static_cast<std::size_t>(count));
    // The temporary name behind c_str() lives until this statement ends, so it is still valid
    // inside ReadRecord.
    for (int n = 0; n < count; ++n)
        stories.push_back(ReadRecord<StorySaveData>(StoryPath(n), StoryFileName(n).c_str()));
    return stories;
}

// Leaves a gap at this number, where LoadStories would stop. After removing 1 out of 0 to 3, the
// caller has to rename 2 to 1 and then 3 to 2.
void YSSaveDataManager::RemoveStory(int storyIdx) {
    const std::filesystem::path path = StoryPath(storyIdx);
    if (storyIdx < 0 || !Files::Delete(path))
        Log::Error("there is no json file with this path: {}", path.string());
}

// An existing target is replaced, so a run of moves must start next to the gap: moving 3 to 2
// before 2 to 1 would destroy story 2.
void YSSaveDataManager::RenameStory(int curStoryIdx, int newStoryIdx) {
    const std::filesystem::path from = StoryPath(curStoryIdx);
    if (curStoryIdx < 0 || newStoryIdx < 0 || !Files::Exists(from)) {
        Log::Error("there is no json file with this path: {}", from.string());
        return;
    }
    // A rename within one folder replaces the target in one step, so no half-moved story can be seen.
    std::error_code error;
    // With the error argument a failed rename is reported through it instead of thrown.
    std::filesystem::rename(from, StoryPath(newStoryIdx), error);
    if (error)
        Log::Error("[YourStory] {} cannot be moved to number {}: {}", from.string(), newStoryIdx,
                   error.message());
}

bool YSSaveDataManager::SaveCharactersPreset(const CharactersPresetSaveData& presetData) {
    return Write(JsonConverter::Serialize(presetData), kPresetsFileName, GetSaveDataDirectory());
}

// Callers must tell the two results apart: an empty record means nothing was saved yet, while null
// means a file is there whose contents a save would overwrite.
std::shared_ptr<CharactersPresetSaveData> YSSaveDataManager::LoadCharactersPreset() {
    const std::filesystem::path path = GetSaveDataDirectory() / (std::string(kPresetsFileName) + ".txt");
    if (!Files::Exists(path)) return std::make_shared<CharactersPresetSaveData>();
    return ReadRecord<CharactersPresetSaveData>(path, kPresetsFileName);
}

bool YSSaveDataManager::KeepPresetsFileAside() {
    const std::filesystem::path dir = GetSaveDataDirectory();
    const std::filesystem::path path = dir / (std::string(kPresetsFileName) + ".txt");
    if (!Files::Exists(path)) return true;
    // Tries numbers 0 to 999. If the names with 0 and 1 are taken, the file becomes
    // "characters_preset.unreadable2.txt".
    for (int n = 0; n < 1000; ++n) {
        const std::filesystem::path aside =
            dir / (std::string(kPresetsFileName) + ".unreadable" + std::to_string(n) + ".txt");
        // A taken name is passed over because renaming onto it would replace the copy kept
        // earlier.
        if (Files::Exists(aside)) continue;
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        // A failed rename ends the search, and the presets file stays under its own name.
        if (error) {
            Log::Error("[YourStory] the unreadable presets file cannot be kept aside: {}", error.message());
            return false;
        }
        Log::Warning("[YourStory] the unreadable presets file is kept as {}", aside.string());
        return true;
    }
    Log::Error("[YourStory] too many unreadable presets files are kept; the presets are not saved");
    // The unreadable file is still in place here, so a caller that saved anyway would overwrite
    // it.
    return false;
}

}  // namespace vk
