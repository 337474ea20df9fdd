#pragma once
// Steps the enabled animators of one run in the frame's animator phase, in the order they were enabled.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"

namespace vk {

class Animator;
class Engine;

class AnimatorSystem {
public:
    static AnimatorSystem& Instance();

    struct Key {
    private:
        friend class AnimatorSystem;
        Key() = default;
    };
    AnimatorSystem(Engine& engine, Key);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Tick();

private:
    Engine* _engine;
    std::uint64_t _phaseHandler = 0;
    std::vector<Ref<Animator>> _animators;
};

}  // namespace vk
