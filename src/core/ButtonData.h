#pragma once
// One button of the shared dialogue box, described by the code that opens the box: the label's key and its
// text scope, what the button does, and whether the click closes the box before the action runs.

#include <functional>
#include <string>

#include "core/MainStoryName.h"

namespace vk {

struct ButtonData {
    // The general texts hold every common label, so a label needs a scope only when it is a story's own.
    vk::MainStoryName MainStoryName = vk::MainStoryName::Casual;
    std::string TextKey;
    std::function<void()> PressedAction;  // may be empty
    // A button that leaves the box open (the forced-update question) clears this.
    bool PopupShouldBeClosed = true;

    ButtonData() = default;
    ButtonData(std::string textKey, std::function<void()> pressedAction = {},
               vk::MainStoryName mainStoryName = vk::MainStoryName::Casual, bool popupShouldBeClosed = true)
        : MainStoryName(mainStoryName),
          TextKey(std::move(textKey)),
          PressedAction(std::move(pressedAction)),
          PopupShouldBeClosed(popupShouldBeClosed) {}
};

}  // namespace vk
