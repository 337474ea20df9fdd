/*
 * Shows the ending reached by the player. StartToShow picks a list by running mode, finds the
 * ending in it, gives its pages to the presenter, silences the result screen and its music, and
 * reports the event. An ending without pages takes a shorter path with an empty presenter, and
 * neither the music nor analytics is touched. OnShownCompletely passes the end of the show on to
 * its listeners, and BackToMenu leaves the section.
 */
#include "story/EndOfStoryController.h"

#include <algorithm>

#include "contracts/IGameResultView.h"
#include "contracts/ISectionManager.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/PersistentMusicManager.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_TYPE(EndOfStoryData, EndOfStoryData, GameEndingType, StoryDataList);
VK_TYPE(StoryEndOfStoryData, StoryEndOfStoryData, MainStoryName, List);
VK_TYPE(EndOfStoryController, Component, StoryEndOfStories, _endOfStories_Casual, _endingPresenter,
        EndingPresentorObj, _endOfStoryCanvas, _shownCompletelyEvent, _dayNumber);
VK_METHODS(EndOfStoryController, OnShownCompletely, BackToMenu);

std::string EndOfStoryController::EndingEventName(GameEndingType ending, MainStoryName story) {
    return "Ending_" + EnumName(ending) + "_" + std::string(MainStoryNameText(story));
}

void EndOfStoryController::StartToShow(GameEndingType gameEndingType) {
    if (GameObject* canvas = _endOfStoryCanvas.Get()) canvas->SetActive(true);

    const RunningMode mode = RunningMode::Current();
    const std::vector<EndOfStoryData>* endings = nullptr;
    // Casual mode ignores the story name and uses its own list.
    if (mode.IsCasual) {
        endings = &_endOfStories_Casual;
    } else {
        // The first entry for the running story wins; a later duplicate would not be read.
        for (const StoryEndOfStoryData& story : StoryEndOfStories)
            if (story.MainStoryName == mode.StoryName) {
                endings = &story.List;
                break;
            }
    }
    const EndOfStoryData* ending = nullptr;
    if (endings) {
        auto found = std::find_if(endings->begin(), endings->end(), [&](const EndOfStoryData& e) {
            return e.GameEndingType == gameEndingType;
        });
        // An entry with an empty page list is treated like a missing one, so the presenter is not
        // given it as a normal ending.
        if (found != endings->end() && !found->StoryDataList.empty()) ending = &*found;
    }
    if (!ending) {
        // Clearing the copy keeps ShownEnding from returning the ending of an earlier call.
        _endOfStoryData.reset();
        Log::Error("GameEndingType is invalid: {} has no pages for the ending {}",
                   MainStoryNameText(mode.StoryName), EnumName(gameEndingType));
        // The player is not left on an empty screen: the way back to the menu stays open.
        if (EndingPresenter* presenter = _endingPresenter.Get()) presenter->Init(EndOfStoryData{});
        if (GameObject* presenter = EndingPresentorObj.Get()) presenter->SetActive(true);
        return;
    }
    // The ending is copied, so ShownEnding points into this object and not into the configured
    // lists; the next StartToShow replaces or clears what it points to.
    _endOfStoryData = *ending;
    if (EndingPresenter* presenter = _endingPresenter.Get()) presenter->Init(*_endOfStoryData);

    if (IGameResultView* result = FindSceneService<IGameResultView>()) result->StopShowing();
    if (PersistentMusicManager* music = PersistentMusicManager::GetInstance())
        music->FadeOut(PersistentMusic::ResultPage, 1);
    // The presenter's object is switched on after Init, so the pages are already set when it
    // becomes active.
    if (GameObject* presenter = EndingPresentorObj.Get()) presenter->SetActive(true);

    const GameConfig* config = GameConfig::GetInstance();
    // Test mode skips only the reporting, as everything visible is done by now. A missing config
    // does not count as test mode.
    if (config && config->IsTestMode) return;
    if (IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>()) {
        // The stored day is 0-based and reported from 1: a value of 4 is sent as 5, and a missing
        // variable as 1.
        const int day = (_dayNumber ? _dayNumber->Value : 0) + 1;
        const std::string name = EndingEventName(gameEndingType, mode.StoryName);
        analytics->DesignAnalyticsLogDesignEvent(name, static_cast<float>(day));
        analytics->AttributionLogEvent(name, "day_number", std::to_string(day));
    }
}

void EndOfStoryController::OnShownCompletely() {
    Log::Info("Shown Completely");
    _shownCompletelyEvent.Invoke();
}

void EndOfStoryController::BackToMenu() {
    // The sound's fade is requested before the section change, while the ending is still the
    // current section.
    if (EndingPresenter* presenter = _endingPresenter.Get()) presenter->FadeOutEndingSound();
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::FirstMenuSection);
    else
        Log::Error("[Ending] the scene has no section manager; the menu is not opened");
}

}  // namespace vk
