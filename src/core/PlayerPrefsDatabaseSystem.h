#pragma once
// A store that keeps nothing: writes and deletions are ignored, reads and paths are empty, checks false and
// searches 0. Scenes that must not leave save files behind are wired to it.

#include "core/DatabaseSystem.h"

namespace vk {

class PlayerPrefsDatabaseSystem : public DatabaseSystem {
public:
    bool Write(const std::string&, const std::string&, int, int) const override { return false; }
    bool Write(const std::string&, int, int, bool, MainStoryName) const override { return false; }
    bool Write(const std::map<std::string, std::string>&, int, int) const override { return false; }
    bool HasKey(const std::string&, int, int) const override { return false; }
    std::string Read(const std::string&, int, int) const override { return {}; }
    std::string Read(int, int) const override { return {}; }
    std::string Read(const std::string&, int, int, bool, MainStoryName) const override { return {}; }
    std::string GetDayPath(int, int) const override { return {}; }
    std::string GetDayPath(int, int, bool, MainStoryName) const override { return {}; }
    bool DayPart1IsFinished(int, int) const override { return false; }
    int FindLastDayPlayedCompletely() const override { return 0; }
    int FindLastDayPlayedCompletely(int) const override { return 0; }
    int FindLastDayPlayedPart1(int) const override { return 0; }
    int FindLastDayPlayedPart1() const override { return 0; }
    int FindLastDayPlayedPart1(int, bool, MainStoryName) const override { return 0; }
    void DeleteBranchById(int) const override {}
    void DeleteDaysOnBranchById(int, int) const override {}
};

}  // namespace vk
