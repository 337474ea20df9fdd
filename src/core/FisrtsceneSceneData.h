/*
 * Holds the section, endless variant and story picked in the menu, each with a starting value. The
 * section and the casual flag are private and change together in one setter, while the other
 * fields can be set freely and do not depend on the section.
 */
#pragma once
// The main menu's choice, carried to the game scene.

#include "core/MainStoryName.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

enum class FirstMenuChosenSection : int {
    // Negative, so a count of the members from 0 up leaves it out.
    None = -1,
    CharacterDesignAndShare = 0,
    Decoration = 1,
    YourStory = 2,
    Casual = 3,
    MainStories = 4,
    Endless = 5,
};
enum class EndlessType : int { FirstMistake = 0, LimitedTime = 1 };
enum class SubEndlessType : int {
    ConstRegulation = 0,
    ChangeableRegulation = 1,
    PlusTasks = 2,
    Min10 = 3,
    Min20 = 4,
    Min30 = 5
};

struct FisrtsceneSceneData {
    VK_REFLECTABLE;

public:
    FirstMenuChosenSection ChosenSection() const { return _chosenSection; }
    // Writing Casual sets the casual flag; any other section clears it.
    void SetChosenSection(FirstMenuChosenSection section) {
        _chosenSection = section;
        _isCasualMode = section == FirstMenuChosenSection::Casual;
    }
    bool IsCasualMode() const { return _isCasualMode; }

    ::vk::EndlessType EndlessType = ::vk::EndlessType::FirstMistake;
    ::vk::SubEndlessType SubEndlessType = ::vk::SubEndlessType::ConstRegulation;
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;

private:
    FirstMenuChosenSection _chosenSection = FirstMenuChosenSection::CharacterDesignAndShare;
    // Follows _chosenSection through the setter; false agrees with the starting section, which is
    // not Casual.
    bool _isCasualMode = false;
};

}  // namespace vk
