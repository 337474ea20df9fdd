#pragma once
// Gives a story task by an answer: wired to an entrant's option response (TalkingWithOptionsInteraction), it
// activates its task when the chosen option is its own, with the entrant as the activator; any other answer
// gives nothing. So an offer the player may refuse becomes a task only when he takes it.

#include <string>
#include <vector>

#include "core/MainStoryName.h"
#include "core/StringListContainer.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class OptionTaskActivator : public Component {
    VK_REFLECTABLE;

public:
    OptionTaskActivator() = default;
    OptionTaskActivator(const OptionTaskActivator&) = default;

    // The option response: the answering entrant and the 0-based option chosen.
    void OnOptionSelected(GameObject* sender, int option);
    // The designers' picker for the task name.
    std::vector<std::string> GetAllTaskUniqueNames() const {
        return TaskNamesForPicker(_mainStoryNameEditorUse);
    }

    int _option = 0;
    std::string _taskName;
    MainStoryName _mainStoryNameEditorUse = MainStoryName::Ristova;
};

}  // namespace vk
