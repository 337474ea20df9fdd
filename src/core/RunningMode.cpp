/*
 * Copies the menu choice and the story under test from PersistentData into a fresh RunningMode,
 * leaving the defaults when no engine or holder is available.
 */
#include "core/RunningMode.h"

#include "core/PersistentData.h"

namespace vk {

RunningMode RunningMode::Current() {
    RunningMode mode;
    Engine* engine = Engine::TryCurrent();
    // Comes before GetInstance, which may search the scenes and so needs a running engine.
    if (!engine || engine->IsQuitting()) return mode;
    const PersistentData* holder = PersistentData::GetInstance();
    if (!holder) return mode;
    const FisrtsceneSceneData& menu = holder->FisrtsceneSceneData;
    const YourStorySceneData& story = holder->YourStorySceneData;
    mode.HasSceneData = true;
    mode.ChosenSection = menu.ChosenSection();
    mode.StoryName = menu.MainStoryName;
    mode.IsCasual = menu.IsCasualMode();
    mode.EndlessType = menu.EndlessType;
    mode.SubEndlessType = menu.SubEndlessType;
    mode.TestMode = story.TestMode;
    mode.TestDayNumber = story.testDayNumber;
    mode.PlayerStory = story.StoryData;
    return mode;
}

}  // namespace vk
