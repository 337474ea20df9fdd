#pragma once
// The back key as the screens see it: every screen says which one is in front when it opens, and the
// shell's AndroidBackBtnManager sends a press of the key to that screen. Screens below the shell set the
// state through this interface; without a manager in the scene nothing is set.

#include "core/SceneService.h"

namespace vk {

class IAndroidBackBtnManager {
public:
    // The screen in front. The first value, 0, matches no screen, so the key does nothing until one is set.
    enum class SectionState : int {
        None = 0,
        FirstMenu = 10,
        Setting = 20,
        Collection = 30,
        Achivement = 40,
        MainSection_Booth = 50,
        CharacterDesign_Part1 = 60,
        CharacterDesign_part2 = 70,
        Decoration = 80,
        Calendar = 90,
        StoryMode = 100,
        MainSection_PauseMenu = 120,
        OtherGames = 140,
    };

    virtual ~IAndroidBackBtnManager() = default;

    virtual SectionState SectionSatus() const = 0;
    virtual void SetSectionSatus(SectionState state) = 0;

    // Sets the state on the run's manager, when there is one.
    static void SetState(SectionState state) {
        if (IAndroidBackBtnManager* manager = FindSceneService<IAndroidBackBtnManager>())
            manager->SetSectionSatus(state);
    }
};

}  // namespace vk
