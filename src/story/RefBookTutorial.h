#pragma once
// The reference book's step: the player turns a page of the book. The book is lifted to the top of the desk
// and the rest of the booth is dimmed while the step waits; the book finishes the step when it changes page
// by its next-page button or a bookmark.

#include "engine/reflect/Reflectable.h"
#include "story/Tutorial.h"

namespace vk {

class RefBookTutorial : public Tutorial {
    VK_REFLECTABLE;

public:
    RefBookTutorial() = default;
    RefBookTutorial(const RefBookTutorial&) = default;

    // `tutorialPoint` is where the book lies today; the book itself was put there when it was set up.
    void Init(const TutorialObjects& record, GameObject* refbook, Vector3 tutorialPoint);
    void StartTutorial() override;
    void FinishTutorial() override;

private:
    Ref<GameObject> _refbook;
};

}  // namespace vk
