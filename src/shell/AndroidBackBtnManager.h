#pragma once
// The back key (Escape on the desktop, the system back key on phones) does what the back or pause button of
// the screen in front does. Every screen sets the state when it opens; once per frame a press is sent to that
// screen. The first value, 0, matches no state, so the key does nothing until a screen has set one.

#include <string_view>

#include "core/PersistentBaseSingleton.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class AndroidBackBtnManager : public PersistentBaseSingleton<AndroidBackBtnManager> {
    VK_REFLECTABLE;

public:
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

    SectionState SectionSatus() const { return _sectionSatus; }
    void SetSectionSatus(SectionState state) { _sectionSatus = state; }
    // Sets the state on the run's manager, when there is one.
    static void SetState(SectionState state);

    // Ends the application.
    void Quit();

    // What one press does in the current state.
    void BackKeyPressed();

protected:
    void Update() override;

private:
    // Calls the registered back operation of the first live component of that type name; none: nothing.
    static bool CallBackOperationOf(std::string_view typeName, std::string_view method = "BackBtnClicked");

    SectionState _sectionSatus = SectionState::None;
};

}  // namespace vk
