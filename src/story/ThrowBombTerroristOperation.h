#pragma once
// The standard terrorist attack: a terrorist comes onto the square, walks to his attack point and throws a
// bomb; the defenders are sent at him as soon as he appears.

#include "core/GameEventChannels.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"
#include "story/TerroristOperationController.h"

namespace vk {

class Terrorist;

class ThrowBombTerroristOperation : public BaseTerroristOperation {
    VK_REFLECTABLE;

public:
    ThrowBombTerroristOperation() = default;
    ThrowBombTerroristOperation(const ThrowBombTerroristOperation&) = default;

    void StartTerroristOperation(std::function<void()> terroristAttackedCallback) override;

    Terrorist* CurrentTerrorist() const { return _terrorist.Get(); }

private:
    Ref<Prefab> _terroristTemplate;
    Ref<ObjectGameEvent> _terroristAttackStartedEvent;
    Ref<Transform> _terroristSpawnPoint;
    Ref<Transform> _terroristAttackPoint;
    Ref<Transform> _rootTransform;
    Ref<Terrorist> _terrorist;
};

}  // namespace vk
