/*
 * Stages a bomb attack: it makes the terrorist from his template, places him, sends him to the
 * attack point and then announces him. The callback is handed to the terrorist, or called at once
 * when the attack cannot be staged.
 */
#include "story/ThrowBombTerroristOperation.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/Terrorist.h"

namespace vk {

VK_TYPE(ThrowBombTerroristOperation, BaseTerroristOperation, _terroristTemplate, _terroristAttackStartedEvent,
        _terroristSpawnPoint, _terroristAttackPoint, _rootTransform);

void ThrowBombTerroristOperation::StartTerroristOperation(std::function<void()> terroristAttackedCallback) {
    Prefab* terroristTemplate = _terroristTemplate.Get();
    GameObject* made = terroristTemplate ? terroristTemplate->Instantiate(_rootTransform.Get()) : nullptr;
    Terrorist* terrorist = made ? made->GetComponent<Terrorist>() : nullptr;
    if (!terrorist || !_terroristAttackPoint) {
        // Nobody comes, but the attack day still ends as one.
        Log::Error("[Outside] the bomb attack has no terrorist or no attack point: nobody comes");
        if (made) Object::Destroy(made);
        if (terroristAttackedCallback) terroristAttackedCallback();
        return;
    }
    _terrorist = terrorist;
    terrorist->Initialize(_rootTransform.Get(), _terroristSpawnPoint.Get());
    const Vector3 root = _rootTransform ? _rootTransform->position() : Vector3{};
    // Attack expects a point relative to the root: an attack point at x 7 with the root at x 5 is
    // passed as 2.
    terrorist->Attack(_terroristAttackPoint->position() - root, std::move(terroristAttackedCallback));
    // Raised last, so listeners find him already placed and under way.
    if (ObjectGameEvent* started = _terroristAttackStartedEvent.Get()) started->Raise(&gameObject(), made);
}

}  // namespace vk
