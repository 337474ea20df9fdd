#pragma once
// The player's assets as one day's record stores them under "PlayerAssetKey": the money the day starts
// with, the apartment, the per-day counters and the family. Member names are the record's keys.

#include <vector>

#include "economy/FamilyState.h"

namespace vk {

struct PlayerAssetSaveData {
    int Money = 0;
    int ApartmentClassId = 0;
    std::vector<int> ArrestCountList;
    std::vector<int> TotalVerificationCount;
    std::vector<int> CorrectVerificationCount;
    std::vector<bool> TerroristKilledList;
    int BribesAcceptedCount = 0;
    int TotalEzicATaskCount = 0;
    int EzicATaskDoneCount = 0;
    int TotalEzicBTaskCount = 0;
    int EzicBTaskDoneCount = 0;
    FamilySaveData FamilyData;
};

}  // namespace vk
