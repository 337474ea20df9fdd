#pragma once
// The entrant who asks the inspector a question: his first conversation ends in answer options, and the
// chosen answer fires the option response with its index and ends the interaction. A story task may be
// given to him as he starts. A talk that ends, or is cut, without an answer ends the interaction too (no
// option fired), so the visit never waits for an answer that cannot come.

#include <string>

#include "booth/EntrantInteraction.h"
#include "core/GameEventChannels.h"
#include "engine/reflect/Reflectable.h"
#include "engine/reflect/ResponseList.h"

namespace vk {

class TalkingWithOptionsInteraction : public EntrantInteraction {
    VK_REFLECTABLE;

public:
    TalkingWithOptionsInteraction() = default;
    TalkingWithOptionsInteraction(const TalkingWithOptionsInteraction&) = default;

    void StartInteraction() override;
    void FinishInteraction() override;

    // The option chosen in this visit, or -1.
    int ChosenOption() const { return _chosen; }

private:
    int _messageIdx = 0;
    ResponseList<> _messageIdxReceivedEvent;
    IntResponseEvent _optionSelectedEvent;
    bool _canInterrupt = false;
    std::string _taskName;

    int _chosen = -1;
    bool _responseFired = false;
    bool _finished = false;
};

}  // namespace vk
