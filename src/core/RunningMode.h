#pragma once
// What is being played right now: the menu's choice (section, story, casual, endless kinds) and a player
// story under test, read from the scene-data holder at every call. Every piece of code that behaves
// differently by mode or story asks this one query; without a holder (tools, tests without one) it answers
// the records' defaults and HasSceneData is false.

#include <memory>

#include "core/FisrtsceneSceneData.h"
#include "core/YourStorySceneData.h"

namespace vk {

struct RunningMode {
    bool HasSceneData = false;  // a scene-data holder is loaded
    FirstMenuChosenSection ChosenSection = FirstMenuChosenSection::CharacterDesignAndShare;
    MainStoryName StoryName = MainStoryName::Ristova;
    bool IsCasual = false;
    ::vk::EndlessType EndlessType = ::vk::EndlessType::FirstMistake;
    ::vk::SubEndlessType SubEndlessType = ::vk::SubEndlessType::ConstRegulation;
    YourStorySceneData::TestingMode TestMode = YourStorySceneData::TestingMode::NoTestMode;
    int TestDayNumber = 0;                       // 0-based day of the player story under test
    std::shared_ptr<StorySaveData> PlayerStory;  // the player story under test, when there is one

    bool IsEndless() const { return ChosenSection == FirstMenuChosenSection::Endless; }
    bool IsMainStories() const { return ChosenSection == FirstMenuChosenSection::MainStories; }
    bool IsPlayerStoryUnderTest() const { return TestMode != YourStorySceneData::TestingMode::NoTestMode; }
    // The base story chosen from the main-stories menu (its Persian dates use Gregorian month names).
    bool IsRistovaMainStory() const { return IsMainStories() && StoryName == MainStoryName::Ristova; }

    static RunningMode Current();
};

}  // namespace vk
