#pragma once
// Development scene tool: opens one of the dialogue box's forms when enabled, chosen by `_id` (0 title and
// question without buttons, 1 with "OK", 2 with "Yes" and "No", 3 the question alone, 4 with "OK", 5 with
// "Yes" and a "No" that is logged), and logs the box's shown and closed events while enabled. "OK" and
// "Yes" quit the game.

#include "engine/base/Signal.h"
#include "engine/object/Component.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Test_DialogueBox : public Component {
    VK_REFLECTABLE;

public:
    static constexpr const char* Title = "Exit";
    static constexpr const char* Message = "Do you want to exit the game?";

    Test_DialogueBox() = default;
    Test_DialogueBox(const Test_DialogueBox&) = default;

    int _id = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Quit();

    RunTime<Connection> _shown;
    RunTime<Connection> _closed;
};

}  // namespace vk
