#pragma once
// The sections of the game scene, as every screen that moves the player on sees them: one section shown at a
// time, changed behind a fade to black. The shell's SectionManager implements it as the game scene's
// singleton; callers find it with FindSceneService (none outside the game scene).

#include <functional>

#include "core/Variables.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

enum class SectionType : int {
    FirstMenuSection = 0,
    DaySelectionSection = 1,
    IntroductionSection = 2,
    NewspaperSection = 3,
    MainSection = 4,  // the booth
    ResultSection = 5,
    EndOfStorySection = 6,
    WalkToWorkCasual = 7,
    SkinChooser = 8,
    Endless = 9,
};

// One section of the scene. Records are matched by the identity of their name asset, never by its text.
struct Section {
    VK_REFLECTABLE;

public:
    vk::SectionType SectionType = vk::SectionType::FirstMenuSection;
    Ref<StringVariable> SectionName;
    Ref<GameObject> SectionObj;
};

class ISectionManager {
public:
    virtual ~ISectionManager() = default;

    // Starts the fade to the first section of that type and runs the callback at once: the screen is only
    // beginning to darken, CurrentSection is already the new record and its object is still hidden.
    virtual void ChangeSection(vk::SectionType sectionType, std::function<void()> sceneChanged = {}) = 0;
    // The section shown, or being faded to; null before the first one is chosen.
    virtual const Section* CurrentSection() const = 0;
    // The one before it; null until the first change.
    virtual const Section* PreviousSection() const = 0;
};

}  // namespace vk
