#pragma once
// The save store in use: one text file per day and story line in the persistent folder, "day{0}_sl{1}.txt"
// in casual mode and "{story}_day{0}_sl{1}.txt" otherwise, holding the string table as the save codec writes
// it. Every operation opens, reads or writes its file whole; writes are atomic, so an interrupted one leaves
// the previous file. A day file that cannot be decoded is logged and read as an empty table; the next keyed
// write replaces it, and no other file is touched.

#include <optional>
#include <string>

#include "core/DatabaseSystem.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class TextFileDatabaseSystem : public DatabaseSystem {
    VK_REFLECTABLE;

public:
    // The story lines 0 .. StoryBranchCount - 1 that the searches over all lines visit.
    int StoryBranchCount = 5;

    bool Write(const std::string& key, const std::string& value, int dayIndex, int storyLine) const override;
    bool Write(const std::string& text, int dayIndex, int storyLine, bool isCasual,
               MainStoryName mainStoryName) const override;
    bool Write(const std::map<std::string, std::string>& entries, int dayIndex, int storyLine) const override;
    bool HasKey(const std::string& key, int dayIndex, int storyLine) const override;
    std::string Read(const std::string& key, int dayIndex, int storyLine) const override;
    std::string Read(int dayIndex, int storyLine) const override;
    std::string Read(const std::string& key, int dayIndex, int storyLine, bool isCasual,
                     MainStoryName mainStoryName) const override;
    std::string GetDayPath(int dayIndex, int storyLine) const override;
    std::string GetDayPath(int dayIndex, int storyLine, bool isCasual,
                           MainStoryName mainStoryName) const override;
    bool DayPart1IsFinished(int dayIndex, int storyLine) const override;
    int FindLastDayPlayedCompletely() const override;
    int FindLastDayPlayedCompletely(int storyLine) const override;
    int FindLastDayPlayedPart1(int storyLine) const override;
    int FindLastDayPlayedPart1() const override;
    int FindLastDayPlayedPart1(int storyLine, bool isCasual, MainStoryName mainStoryName) const override;
    void DeleteBranchById(int storyLine) const override;
    void DeleteDaysOnBranchById(int storyLine, int startDay) const override;

private:
    enum class DayFile { Missing, Unreadable, Broken, NotTable, Table };
    // Reads and decodes a day file; `table` is filled only for DayFile::Table.
    static DayFile Load(const std::string& path, StringTable& table);
    // "DayPartFinished" of the day as a number; 0 when missing or unreadable.
    int DayPartFinished(int dayIndex, int storyLine) const;
    void DeleteFrom(int storyLine, int firstDay) const;
};

}  // namespace vk
