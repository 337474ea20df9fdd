#include "story/TutorialController.h"

#include <algorithm>

#include "core/RunningMode.h"
#include "engine/base/Log.h"

namespace vk {

VK_TYPE(DayTutorial, DayTutorial, Day, ChainTutorialDataList);
VK_TYPE(StoryDayTutorials, StoryDayTutorials, MainStoryName, List);
VK_TYPE(TutorialController, Component, _casualDayTutorialList, _storyDayTutorialsList, _dayNumber,
        _dailyLetterTutorialPoint, _refbookTutorialPoint);
VK_METHODS(TutorialController, SkipTutorial, StartTutorialAtTheBeginningOfTheDay);

void TutorialController::OnEnable() {
    _tutorialList.clear();
    const RunningMode mode = RunningMode::Current();
    if (!mode.HasSceneData) Log::Warning("[Tutorial] no scene data: no tutorial chain for this day");
    if (mode.HasSceneData && !mode.IsPlayerStoryUnderTest()) {
        if (mode.IsCasual) {
            _tutorialList = _casualDayTutorialList;
        } else if (!mode.IsEndless()) {
            auto it =
                std::find_if(_storyDayTutorialsList.begin(), _storyDayTutorialsList.end(),
                             [&](const StoryDayTutorials& s) { return s.MainStoryName == mode.StoryName; });
            if (it != _storyDayTutorialsList.end()) _tutorialList = it->List;
        }
    }
    _skipTutorial = false;
    _curTutorial = nullptr;
    _hasCurTutorialData = false;
}

const DayTutorial* TutorialController::FindDayTutorial(int day) const {
    auto it = std::find_if(_tutorialList.begin(), _tutorialList.end(),
                           [&](const DayTutorial& d) { return d.Day == day; });
    return it == _tutorialList.end() ? nullptr : &*it;
}

bool TutorialController::HasTutorial(TutorialType type, int day) const {
    const DayTutorial* entry = FindDayTutorial(day);
    if (!entry) return false;
    return std::any_of(entry->ChainTutorialDataList.begin(), entry->ChainTutorialDataList.end(),
                       [&](const TutorialData& d) { return d.TutorialType == type; });
}

bool TutorialController::HasAnyTutorial(int day) const {
    const DayTutorial* entry = FindDayTutorial(day);
    return entry && !entry->ChainTutorialDataList.empty();
}

void TutorialController::StartTutorialAtTheBeginningOfTheDay() {
    const int day = _dayNumber ? _dayNumber->Value : 0;
    if (HasAnyTutorial(day))
        Log::Warning("[Tutorial] day {} has a tutorial chain, but no tutorial steps are built", day);
}

void TutorialController::SkipTutorial() {
    if (auto* step = _curTutorial.Get()) {
        _skipTutorial = true;
        step->FinishTutorial();
    }
}

}  // namespace vk
