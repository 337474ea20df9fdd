/*
 * Keeps the player's money, apartment, family and booth counters through a run and derives salary,
 * penalty and ratios from them. InitData picks the assets of the running story and resets the
 * state; LoadRecord calls it first and then lays a saved record over the result. The per-day
 * counters are vectors indexed by day and grown on demand, and CountOf reads a day outside them as
 * 0. Money is held twice: _savingMoney, whose setter raises a change event, and _currentMoney,
 * which is the amount a record stores.
 */
#include "economy/PlayerAssetManager.h"

#include <algorithm>

#include "core/RunningMode.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonConverter.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskStatus.h"
#include "story/TerroristType.h"

namespace vk {
namespace {

// The first entry of a story list for the story, or null (logged) when the list has none.
template <typename Entry, typename Asset>
const Asset* ForStory(const std::vector<Entry>& list, AssetRef<Asset> Entry::*member, MainStoryName story,
                      const char* what) {
    // A matching entry ends the search even if its own reference is unset, so the error below
    // speaks only of a story with no entry.
    for (const Entry& e : list)
        if (e.MainStoryName == story) return (e.*member).Get();
    Log::Error("Player assets: no {} is set for the story {}", what, MainStoryNameText(story));
    return nullptr;
}

// Grows the list until index `day` exists and fills the new slots with zero or false. It never
// shrinks: day 3 turns 2 entries into 4 but leaves 6 alone.
template <typename T>
void EnsureEntry(std::vector<T>& list, int day) {
    if (static_cast<int>(list.size()) <= day) list.resize(static_cast<std::size_t>(day) + 1, T{});
}

// The array as a record for day `day` holds it: padded to day + 2 entries when shorter, else the first
// day + 1 entries.
template <typename T>
std::vector<T> ResizedForRecord(const std::vector<T>& list, int day) {
    // For day 3 padTo is 5: a list of 4 entries is padded to 5, while one of 5 or more is cut to
    // its first 4. The cut stays in range because that branch has at least padTo entries.
    std::size_t padTo = static_cast<std::size_t>(std::max(0, day)) + 2;
    if (list.size() < padTo) {
        std::vector<T> out = list;
        out.resize(padTo, T{});
        return out;
    }
    return std::vector<T>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(padTo - 1));
}

}  // namespace

void PlayerAssetManager::SetSavingMoney(int value) {
    // The arguments are built before the assignment so that they carry the old amount. The event
    // follows it, so a handler reading the field sees the new one, and it is raised even when the
    // amount is unchanged.
    PropertyChangedEventArgs<int> args{_savingMoney, value};
    _savingMoney = value;
    OnSavingMoneyPropertyChanged(args);
}

void PlayerAssetManager::OnSavingMoneyPropertyChanged(const PropertyChangedEventArgs<int>& args) {
    SavingMoneyPropertyChangedEvent.Raise(this, args);
}

// Grows the four lists together, so callers may index any of them for that day afterwards. A
// negative day must be turned away before the cast to size_t, where it would become a huge index.
void PlayerAssetManager::EnsureDayEntries(int day) {
    if (day < 0) return;
    EnsureEntry(_totalVerificationCount, day);
    EnsureEntry(_correctVerificationCount, day);
    EnsureEntry(_arrestCountList, day);
    EnsureEntry(_terroristKilledList, day);
}

void PlayerAssetManager::IncreaseVerificationCount(int day, bool correct) {
    if (day < 0) {
        Log::Error("Player assets: a verdict counted for the day index {}", day);
        return;
    }
    EnsureDayEntries(day);
    if (correct) ++_correctVerificationCount[static_cast<std::size_t>(day)];
    ++_totalVerificationCount[static_cast<std::size_t>(day)];
    // This list keeps the verdicts in order across days, which the per-day counters cannot give;
    // the longest streak is read from it.
    _entrantVerifiedCorrectlyList.push_back(correct);
}

void PlayerAssetManager::IncreaseArrestCount(int day) {
    if (day < 0) {
        Log::Error("Player assets: an arrest counted for the day index {}", day);
        return;
    }
    EnsureDayEntries(day);
    ++_arrestCountList[static_cast<std::size_t>(day)];
}

void PlayerAssetManager::SetTerroristKilled(int day) {
    if (day < 0) {
        Log::Error("Player assets: a terrorist kill counted for the day index {}", day);
        return;
    }
    EnsureDayEntries(day);
    // A flag and not a counter: a second kill on the same day changes nothing, so
    // GetTerroristKilledCount returns the number of days with a kill.
    _terroristKilledList[static_cast<std::size_t>(day)] = true;
}

int PlayerAssetManager::GetTerroristKilledCount() const {
    return static_cast<int>(std::count(_terroristKilledList.begin(), _terroristKilledList.end(), true));
}

// Only RedDead and BlueKnife tasks are counted; other types leave all four counters alone. A
// status other than Success still raises the total, so it weighs on the ratio.
void PlayerAssetManager::IncreaseEzicTaskCount(TaskStatus status, TerroristType type) {
    bool done = status == TaskStatus::Success;
    if (type == TerroristType::RedDead) {
        ++_totalEzicATaskCount;
        if (done) ++_ezicATaskDoneCount;
    } else if (type == TerroristType::BlueKnife) {
        ++_totalEzicBTaskCount;
        if (done) ++_ezicBTaskDoneCount;
    }
}

// Both kinds are summed before dividing: 1 of 1 and 1 of 3 give 2/4 = 0.5, not the mean of the two
// ratios.
float PlayerAssetManager::GetEzicTaskDoneRatio() const {
    int total = _totalEzicATaskCount + _totalEzicBTaskCount;
    if (total == 0) return 0.f;
    return static_cast<float>(_ezicATaskDoneCount + _ezicBTaskDoneCount) / static_cast<float>(total);
}

void PlayerAssetManager::BackToFirstApartment() {
    _apartmentClassId = _apartmentCollection ? _apartmentCollection->GetInitialClassId() : 0;
}

int PlayerAssetManager::CountOf(const std::vector<int>& list, int day) const {
    return day >= 0 && day < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(day)] : 0;
}

Salary PlayerAssetManager::GetSalaryRule(int day) const {
    // The all-zero rule makes salary and penalty 0 and leaves no free mistakes, so callers need no
    // check for an unset list.
    if (!_salaryList) return Salary(day, 0, 0, 0);
    return _salaryList->GetSalary(day);
}

// Arrests are paid at the same rate as correct verdicts: at 5 each, 6 correct and 2 arrests give
// 40.
int PlayerAssetManager::GetSalary(int day) const {
    return GetSalaryRule(day).SalaryValuePerVerification() *
           (CountOf(_correctVerificationCount, day) + CountOf(_arrestCountList, day));
}

// Counts only the mistakes beyond the day's allowance: 10 verdicts, 6 correct and 2 allowed give
// 2. The floor of 0 keeps an unused allowance from turning the penalty negative.
int PlayerAssetManager::GetWrongVerificationCount(int day) const {
    return std::max(0, CountOf(_totalVerificationCount, day) - CountOf(_correctVerificationCount, day) -
                           GetSalaryRule(day).ValidWrongVerification());
}

// The same balance with its sign turned, giving the allowance still unused: 10 verdicts, 9 correct
// and 2 allowed leave 1. At most one of the two results is above zero for a day.
int PlayerAssetManager::GetRemainingValidWrongVerification(int day) const {
    return std::max(0, CountOf(_correctVerificationCount, day) + GetSalaryRule(day).ValidWrongVerification() -
                           CountOf(_totalVerificationCount, day));
}

int PlayerAssetManager::GetPenaltyValue(int day) const {
    return GetSalaryRule(day).PenaltyValuePerVerification() * GetWrongVerificationCount(day);
}

float PlayerAssetManager::GetCorrectVerificationRatio(int day) const {
    int total = CountOf(_totalVerificationCount, day);
    if (total == 0) return 0.f;
    return static_cast<float>(CountOf(_correctVerificationCount, day)) / static_cast<float>(total);
}

float PlayerAssetManager::GetWrongVerificationRatio(int day) const {
    // A day without verdicts needs its own exit, since 1 minus a correct ratio of 0 would report
    // it as entirely wrong.
    if (CountOf(_totalVerificationCount, day) == 0) return 0.f;
    return 1.f - GetCorrectVerificationRatio(day);
}

// The streak crosses day boundaries and only a wrong verdict resets it: right, right, wrong, right
// gives 2. The list is not part of the saved record and InitData clears it, so the streak starts
// over after a load.
int PlayerAssetManager::GetMaxSequentialCorrectVerificationCount() const {
    int best = 0;
    int run = 0;
    for (bool correct : _entrantVerifiedCorrectlyList) {
        run = correct ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

int PlayerAssetManager::GetFamilyMemberSicknessCapacity(FamilyMemberType type) const {
    const FamilyMemberState* m = _familyState.FindMember(type);
    // -1 tells an absent member apart from 0, the lowest value the setter stores.
    return m ? m->CurrentSicknessCapacity : -1;
}

void PlayerAssetManager::SetFamilyMemberSicknessCapacity(FamilyMemberType type, int value) {
    FamilyMemberState* m = _familyState.FindMember(type);
    if (!m || !m->Member()) {
        Log::Warning("Player assets: the family has no {} to change", EnumName(type));
        return;
    }
    // With a capacity of 5, a value of 9 is stored as 5 and -1 as 0. The inner max keeps the upper
    // bound from falling below 0, because std::clamp is undefined when its bounds are reversed.
    m->CurrentSicknessCapacity = std::clamp(value, 0, std::max(0, m->Member()->SicknessCapacity));
}

void PlayerAssetManager::InitFamilyAppartmentCostOfLiveing() {
    RunningMode running = RunningMode::Current();
    if (!running.HasSceneData)
        Log::Error("Player assets: no scene-data holder is loaded; playing the default story");
    // The order decides overlaps: a player story under test wins over casual and endless play, and
    // the per-story lists are searched only when none of these holds.
    if (running.IsPlayerStoryUnderTest()) {
        _family = _family_YS.Get();
        _apartmentCollection = _apartmentCollection_YS.Get();
        _costOfLivingList = _costOfLivingList_YS.Get();
        _salaryList = _salaryList_YS.Get();
    } else if (running.IsCasual || running.IsEndless()) {
        _family = _family_Casual.Get();
        _apartmentCollection = _apartmentCollection_Casual.Get();
        _costOfLivingList = _costOfLivingList_Casual.Get();
        _salaryList = _salaryList_Casual.Get();
    } else {
        MainStoryName story = running.StoryName;
        _family = ForStory(_families, &StoryFamily::Family, story, "family");
        _apartmentCollection =
            ForStory(_storyApartmentCollections, &StoryApartmentCollection::ApartmentCollection, story,
                     "apartment collection");
        _costOfLivingList = ForStory(_storyCostOfLivingLists, &StoryCostOfLivingList::CostOfLivingList, story,
                                     "cost-of-living list");
        _salaryList = ForStory(_storySalaryLists, &StorySalaryList::SalaryList, story, "salary list");
    }
    // Has to follow the branches, because the state is built from the family they chose; InitData
    // initializes it later.
    _familyState = ::vk::FamilyState(_family.Get());
}

void PlayerAssetManager::InitData() {
    // Comes first because the starting apartment class and the family state below depend on the
    // assets chosen here. _currentMoney is not reset in this method; LoadRecord and
    // LoadStoryAssets set it after the call.
    InitFamilyAppartmentCostOfLiveing();
    _rewardMoney = _bribes = _gift = _shooterBonus = 0;
    _totalVerificationCount = std::vector<int>{0};
    _correctVerificationCount = std::vector<int>{0};
    _arrestCountList = std::vector<int>{0};
    _terroristKilledList = std::vector<bool>{false};
    _entrantVerifiedCorrectlyList.clear();
    _bribesAcceptedCount = 0;
    _ezicATaskDoneCount = _totalEzicATaskCount = _ezicBTaskDoneCount = _totalEzicBTaskCount = 0;
    _familyState.Initialize();
    SetSavingMoney(_initialMoney);
    _apartmentClassId = _apartmentCollection ? _apartmentCollection->GetInitialClassId() : 0;
}

void PlayerAssetManager::Load(int day, int storyLine) {
    LoadRecord(day, storyLine);
    if (BaseCollectionItemInventory* pieces = _playerCollectionInventory.Get())
        pieces->Load(day, storyLine);
    else
        Log::Warning("Player assets: no collection inventory is set; the player starts day {} without pieces",
                     day);
}

void PlayerAssetManager::LoadRecord(int day, int storyLine) {
    // The full reset comes before any reading, so each early return below leaves a complete
    // starting state. It also clears what the record does not carry, such as gifts and the verdict
    // streak.
    InitData();
    if (day <= 0) {
        // The story's first day: the start values are also what the day begins with.
        _currentMoney = _savingMoney;
        return;
    }
    // An unset store and a store that returns nothing both give an empty text and lead to the
    // initial state, but only the unset store is logged as an error.
    std::string text =
        _databaseSystem ? _databaseSystem->Read(PlayerAssetKey, day, storyLine) : std::string();
    if (!_databaseSystem) Log::Error("Player assets: no save store is set; day {} starts from scratch", day);
    PlayerAssetSaveData record;
    bool haveRecord = false;
    if (!text.empty()) {
        try {
            record = JsonConverter::Deserialize<PlayerAssetSaveData>(text, PlayerAssetKey);
            // Set only after decoding has returned, so a record that fails halfway is not used.
            // Decode errors alone are caught; other exceptions pass to the caller.
            haveRecord = true;
        } catch (const JsonDecodeError& e) {
            Log::Error(
                "Player assets: the record of day {} on line {} cannot be read; starting from the initial "
                "state: {}",
                day, storyLine, e.what());
        }
    }
    if (!haveRecord) {
        EnsureDayEntries(day);
        _currentMoney = _savingMoney;
        return;
    }
    SetSavingMoney(record.Money);
    // The money the day starts with is also the last finished day's total.
    _currentMoney = record.Money;
    _apartmentClassId = record.ApartmentClassId;
    _arrestCountList = record.ArrestCountList;
    _totalVerificationCount = record.TotalVerificationCount;
    _correctVerificationCount = record.CorrectVerificationCount;
    _terroristKilledList = record.TerroristKilledList;
    // Must stand between the assignments above and the resets below: a saved list may be too short
    // for this day, and the resets index it directly.
    EnsureDayEntries(day);
    // The day about to be played counts from zero, whatever an earlier play of it left.
    _arrestCountList[static_cast<std::size_t>(day)] = 0;
    _totalVerificationCount[static_cast<std::size_t>(day)] = 0;
    _correctVerificationCount[static_cast<std::size_t>(day)] = 0;
    _terroristKilledList[static_cast<std::size_t>(day)] = false;
    _bribesAcceptedCount = record.BribesAcceptedCount;
    _totalEzicATaskCount = record.TotalEzicATaskCount;
    _ezicATaskDoneCount = record.EzicATaskDoneCount;
    _totalEzicBTaskCount = record.TotalEzicBTaskCount;
    _ezicBTaskDoneCount = record.EzicBTaskDoneCount;
    _familyState.SetData(&record.FamilyData);
}

void PlayerAssetManager::LoadStoryAssets(const std::string&, int day, int) {
    // Acts only for a player story under test, which starts from the initial values on whatever
    // day it is opened, with no record read.
    if (!RunningMode::Current().IsPlayerStoryUnderTest()) return;
    InitData();
    EnsureDayEntries(day);
    _currentMoney = _savingMoney;
}

PlayerAssetSaveData PlayerAssetManager::GetSaveData(int day) const {
    PlayerAssetSaveData record;
    // The record takes _currentMoney and not _savingMoney; LoadRecord later puts this one amount
    // into both.
    record.Money = _currentMoney;
    record.ApartmentClassId = _apartmentClassId;
    record.ArrestCountList = ResizedForRecord(_arrestCountList, day);
    record.TotalVerificationCount = ResizedForRecord(_totalVerificationCount, day);
    record.CorrectVerificationCount = ResizedForRecord(_correctVerificationCount, day);
    record.TerroristKilledList = ResizedForRecord(_terroristKilledList, day);
    record.BribesAcceptedCount = _bribesAcceptedCount;
    record.TotalEzicATaskCount = _totalEzicATaskCount;
    record.EzicATaskDoneCount = _ezicATaskDoneCount;
    record.TotalEzicBTaskCount = _totalEzicBTaskCount;
    record.EzicBTaskDoneCount = _ezicBTaskDoneCount;
    record.FamilyData = _familyState.GetData();
    return record;
}

void PlayerAssetManager::Save(int day, int storyLine) {
    Log::Info("Player assets: saving day {} of line {} ({} days of verdicts counted)", day, storyLine,
              _totalVerificationCount.size());
    if (!_databaseSystem) {
        Log::Error("Player assets: no save store is set; day {} is not saved", day);
        return;
    }
    _databaseSystem->Write(PlayerAssetKey, JsonConverter::Serialize(GetSaveData(day)), day, storyLine);
}

void PlayerAssetManager::SaveDayPart1(int day, int storyLine) {
    // The record is written before the marker, so the marker is not set ahead of the data it
    // stands for. Without a store neither is written, and Save has already logged it.
    Save(day, storyLine);
    if (_databaseSystem)
        _databaseSystem->Write(DayPartFinishedKey, JsonConverter::Serialize(1), day, storyLine);
}

VK_TYPE(StoryFamily, StoryFamily, MainStoryName, Family);
VK_TYPE(StoryApartmentCollection, StoryApartmentCollection, MainStoryName, ApartmentCollection);
VK_TYPE(StoryCostOfLivingList, StoryCostOfLivingList, MainStoryName, CostOfLivingList);
VK_TYPE(StorySalaryList, StorySalaryList, MainStoryName, SalaryList);
// A new record field has to be added in three places to survive a save and load: this list,
// GetSaveData and LoadRecord.
VK_TYPE(PlayerAssetSaveData, PlayerAssetSaveData, Money, ApartmentClassId, ArrestCountList,
        TotalVerificationCount, CorrectVerificationCount, TerroristKilledList, BribesAcceptedCount,
        TotalEzicATaskCount, EzicATaskDoneCount, TotalEzicBTaskCount, EzicBTaskDoneCount, FamilyData);
// Only the set-up references and the initial money are listed; the running counters travel through
// PlayerAssetSaveData instead.
VK_TYPE(PlayerAssetManager, Component, _families, _family_YS, _family_Casual, _storyApartmentCollections,
        _apartmentCollection_YS, _apartmentCollection_Casual, _storyCostOfLivingLists, _costOfLivingList_YS,
        _costOfLivingList_Casual, _storySalaryLists, _salaryList_YS, _salaryList_Casual, _databaseSystem,
        _playerCollectionInventory, _initialMoney);

}  // namespace vk
