#pragma once
// A thrown bomb: it flies a ballistic arc from where it left the hand and explodes on the first frame it is
// below its launch height, leaving an explosion on the square.

#include "core/GameEvent.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/object/Transform.h"
#include "engine/reflect/Reflectable.h"

namespace vk {

class Bomb : public Component {
    VK_REFLECTABLE;

public:
    Bomb() = default;
    Bomb(const Bomb&) = default;

    // Under `rootTransform` (the square), at the position and rotation of `bombSpawnPoint`.
    void Initialize(Transform* rootTransform, Transform* bombSpawnPoint);
    void Throw();
    void ThrowTest() { Throw(); }

    bool Flying() const { return _flying; }

protected:
    void OnDisable() override;

private:
    Routine IEFly();
    void Explode();

    Ref<GameEvent> _bombExplodedEvent;
    Ref<Prefab> _explosionTemplate;
    float _gravity = 9.8f;
    float _degree = 45;  // launch angle
    float _v0 = 5;       // launch speed
    RunTime<Ref<Transform>> _rootTransform;
    RunTime<bool> _flying;
};

}  // namespace vk
