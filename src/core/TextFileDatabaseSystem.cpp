/*
 * Keeps saved progress as one JSON table of strings per day and story line, in the persistent
 * folder. Calls that name no story take it from the current menu choice, build the path with
 * GetDayPath and go through Load, which sorts a file into missing, unreadable, broken, not a table
 * or usable. Single-key writes may be held in a batch, and the matching reads look there before
 * the disk. Progress is not stored separately: it is worked out from which day files exist and
 * from the "DayPartFinished" entry inside them.
 */
#include "core/TextFileDatabaseSystem.h"

#include <fmt/format.h>

#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {
namespace {

// The menu choice (story name and casual flag) is asked on every call, so a store asset shared by every scene
// always names the files of the story being played.
RunningMode MenuChoice() {
    // A missing holder is only logged; the mode is still returned, so callers always get a path.
    RunningMode mode = RunningMode::Current();
    if (!mode.HasSceneData)
        Log::Error("Save store: no scene-data holder is loaded; using the default story {}",
                   EnumName(mode.StoryName));
    return mode;
}

}  // namespace

std::string TextFileDatabaseSystem::GetDayPath(int dayIndex, int storyLine) const {
    const RunningMode choice = MenuChoice();
    return GetDayPath(dayIndex, storyLine, choice.IsCasual, choice.StoryName);
}

std::string TextFileDatabaseSystem::GetDayPath(int dayIndex, int storyLine, bool isCasual,
                                               MainStoryName mainStoryName) const {
    std::string name =
        isCasual ? fmt::format("day{0}_sl{1}.txt", dayIndex, storyLine)
                 : fmt::format("{0}_day{1}_sl{2}.txt", EnumName(mainStoryName), dayIndex, storyLine);
    return (Paths::PersistentFolder() / name).string();
}

// Fills the table only when it returns Table; on other results the caller's table is left
// untouched. Unreadable is kept apart from Broken because Write refuses to replace the first but
// does replace the second.
TextFileDatabaseSystem::DayFile TextFileDatabaseSystem::Load(const std::string& path, StringTable& table) {
    if (!Files::Exists(path)) return DayFile::Missing;
    std::optional<std::string> text = Files::ReadAllText(path);
    if (!text) return DayFile::Unreadable;  // logged by Files
    if (text->empty()) return DayFile::NotTable;
    try {
        DecodedValue decoded = JsonConverter::Deserialize(*text, path);
        if (!decoded.table()) {
            Log::Error("Save store: the day file {} holds no table and counts as empty", path);
            return DayFile::NotTable;
        }
        table = *decoded.table();
        return DayFile::Table;
    } catch (const JsonDecodeError& e) {
        Log::Error("Save store: the day file cannot be read and counts as empty: {}", e.what());
        return DayFile::Broken;
    }
}

// True may mean that the value is only held in the batch and the file has not been touched yet.
bool TextFileDatabaseSystem::Write(const std::string& key, const std::string& value, int dayIndex,
                                   int storyLine) const {
    if (HoldInBatch(key, value, dayIndex, storyLine)) return true;
    return Write(StringTable{{key, value}}, dayIndex, storyLine);
}

// Reads the day's table, merges the entries over it and writes the whole file back, so keys not
// named here survive. A missing, empty or broken file starts from an empty table.
bool TextFileDatabaseSystem::Write(const std::map<std::string, std::string>& entries, int dayIndex,
                                   int storyLine) const {
    std::string path = GetDayPath(dayIndex, storyLine);
    StringTable table;
    DayFile state = Load(path, table);
    // A file that exists but cannot be read may still hold good data: leave it rather than overwrite it.
    if (state == DayFile::Unreadable) {
        Log::Error("Save store: {} keys not written to {}: the file exists but cannot be read",
                   entries.size(), path);
        return false;
    }
    if (state == DayFile::Broken) Log::Warning("Save store: replacing the unreadable day file {}", path);
    for (const auto& [key, value] : entries) table[key] = value;
    return Files::WriteAllText(path, JsonConverter::Serialize(table));
}

// Replaces the entire file with the given text: nothing is merged, and the batch is not consulted.
bool TextFileDatabaseSystem::Write(const std::string& text, int dayIndex, int storyLine, bool isCasual,
                                   MainStoryName mainStoryName) const {
    return Files::WriteAllText(GetDayPath(dayIndex, storyLine, isCasual, mainStoryName), text);
}

bool TextFileDatabaseSystem::HasKey(const std::string& key, int dayIndex, int storyLine) const {
    // A held key counts as present even before its file exists.
    if (HeldInBatch(key, dayIndex, storyLine)) return true;
    StringTable table;
    return Load(GetDayPath(dayIndex, storyLine), table) == DayFile::Table && table.count(key) > 0;
}

// An empty result can mean a missing file, a missing key or a stored empty value; HasKey tells
// these apart.
std::string TextFileDatabaseSystem::Read(const std::string& key, int dayIndex, int storyLine) const {
    if (const std::string* held = HeldInBatch(key, dayIndex, storyLine)) return *held;
    StringTable table;
    if (Load(GetDayPath(dayIndex, storyLine), table) != DayFile::Table) return {};
    auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

// Reads only the disk, so a value still held in a batch is not seen here.
std::string TextFileDatabaseSystem::Read(const std::string& key, int dayIndex, int storyLine, bool isCasual,
                                         MainStoryName mainStoryName) const {
    StringTable table;
    if (Load(GetDayPath(dayIndex, storyLine, isCasual, mainStoryName), table) != DayFile::Table) return {};
    auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

// Returns the raw file text without decoding it, or an empty string when it cannot be read.
std::string TextFileDatabaseSystem::Read(int dayIndex, int storyLine) const {
    return Files::ReadAllText(GetDayPath(dayIndex, storyLine)).value_or(std::string());
}

// The stored text is itself JSON, so "2" decodes to 2. A missing or undecodable entry counts as 0,
// meaning no part is finished.
int TextFileDatabaseSystem::DayPartFinished(int dayIndex, int storyLine) const {
    std::string text = Read("DayPartFinished", dayIndex, storyLine);
    if (text.empty()) return 0;
    try {
        return JsonConverter::Deserialize<int>(text, "DayPartFinished");
    } catch (const JsonDecodeError& e) {
        Log::Error("Save store: day {} of line {}: {}", dayIndex, storyLine, e.what());
        return 0;
    }
}

bool TextFileDatabaseSystem::DayPart1IsFinished(int dayIndex, int storyLine) const {
    // The file must exist as well, because DayPartFinished could otherwise answer from a value
    // held only in a batch.
    return Files::Exists(GetDayPath(dayIndex, storyLine)) && DayPartFinished(dayIndex, storyLine) > 0;
}

int TextFileDatabaseSystem::FindLastDayPlayedPart1(int storyLine) const {
    const RunningMode choice = MenuChoice();
    return FindLastDayPlayedPart1(storyLine, choice.IsCasual, choice.StoryName);
}

int TextFileDatabaseSystem::FindLastDayPlayedPart1(int storyLine, bool isCasual,
                                                   MainStoryName mainStoryName) const {
    // Counts consecutive files from day 1 and stops at the first gap: with days 1, 2 and 4 present
    // the answer is 2. The contents are not checked.
    int day = 0;
    while (Files::Exists(GetDayPath(day + 1, storyLine, isCasual, mainStoryName))) ++day;
    return day;
}

int TextFileDatabaseSystem::FindLastDayPlayedCompletely(int storyLine) const {
    int day = FindLastDayPlayedPart1(storyLine);
    if (day == 0) return 0;
    // Only the last day is examined; earlier ones are taken as complete because a later file
    // exists. If day 3 has one part finished, the answer is 2.
    return DayPartFinished(day, storyLine) >= 2 ? day : day - 1;
}

int TextFileDatabaseSystem::FindLastDayPlayedPart1() const {
    int best = 0;
    for (int line = 0; line < StoryBranchCount; ++line) best = std::max(best, FindLastDayPlayedPart1(line));
    return best;
}

int TextFileDatabaseSystem::FindLastDayPlayedCompletely() const {
    int best = 0;
    int bestLine = -1;
    for (int line = 0; line < StoryBranchCount; ++line) {
        int day = FindLastDayPlayedPart1(line);
        // The strict comparison keeps the lowest line on a tie.
        if (day > best) {
            best = day;
            bestLine = line;
        }
    }
    // With no day files bestLine is still -1, so it must not be used.
    return best == 0 ? 0 : FindLastDayPlayedCompletely(bestLine);
}

// Deletes upwards one day at a time until Files::Delete returns false.
void TextFileDatabaseSystem::DeleteFrom(int storyLine, int firstDay) const {
    // A file that will not go away ends the walk (Files logs why) instead of looping on it.
    for (int day = firstDay; Files::Delete(GetDayPath(day, storyLine)); ++day) {
    }
}

void TextFileDatabaseSystem::DeleteBranchById(int storyLine) const {
    // Days are numbered from 1, so this clears the line from its beginning.
    DeleteFrom(storyLine, 1);
}

void TextFileDatabaseSystem::DeleteDaysOnBranchById(int storyLine, int startDay) const {
    DeleteFrom(storyLine, startDay);
}

// The registered StoryBranchCount sets how many lines, counted from 0, the searches across lines
// visit.
VK_TYPE(TextFileDatabaseSystem, DatabaseSystem, StoryBranchCount);

}  // namespace vk
