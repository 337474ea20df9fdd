#pragma once
// What an entrant does when his visit ends, before his final remark and his exit walk. Every kind calls its
// completion exactly once, at once or later; until then the entrant stays at the booth.

#include <functional>

#include "engine/object/Component.h"

namespace vk {

class GameObject;

class ExitAction : public Component {
public:
    ExitAction() = default;
    ExitAction(const ExitAction&) = default;
    virtual void Act(GameObject* sender, std::function<void()> completedCallback) = 0;
};

}  // namespace vk
