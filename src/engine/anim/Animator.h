#pragma once
// Plays an AnimatorController on its object: one current state, its clip posed each frame, events fired as
// the clip time passes them, transitions on parameters. Runs in the frame's animator phase on game time,
// headless or not, so events fire on the same frames in every run.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

class Animator : public Component {
    VK_REFLECTABLE;

public:
    Animator() = default;
    Animator(const Animator&) = default;

    // Parameter ids from names, computed once by callers.
    static int StringToHash(std::string_view name);

    // Replaces the controller (null stops the animator; an asset stays owned by the asset database):
    // parameters take the new defaults and the default state starts from its beginning.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

    // Jumps to a state at a normalized time (0 = its start).
    void Play(std::string_view state, float normalizedTime = 0);
    bool IsInState(std::string_view state) const;
    const std::string& currentStateName() const;
    // Loops completed plus the fraction of the current one; 1 or more once a clip has played through.
    float normalizedTime() const;
    bool IsStateFinished() const { return normalizedTime() >= 1.f; }

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // One animator step; the animator phase calls it with the frame's game delta.
    void Tick(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        AnimatorParameterType type = AnimatorParameterType::Bool;
        std::string name;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    // The parameters at the controller's defaults, and each transition condition's parameter found once
    // for this controller (again for a copy, which starts without them).
    void ResolveParameters();
    void EnsureResolved();
    Param* FindParam(int id, AnimatorParameterType type, const char* op);
    const Param* FindParam(int id, AnimatorParameterType type, const char* op) const;
    bool Holds(const AnimatorCondition& c, int param);
    bool TryTransitions();
    // `params`: the parameter index of each of the transition's conditions (-1: none by that name).
    bool TryTransition(const AnimatorTransition& t, const int* params);
    void Enter(const AnimatorState& state, double time);
    void FireEvents(double from, double to);
    void Pose(double time);
    void ReportOnce(const std::string& key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> _controller;
    RunTime<const AnimatorState*> _state;  // points into _controller, which this animator keeps alive
    RunTime<double> _time;                 // seconds in the current state, scaled by the speeds
    RunTime<double> _eventsFrom;           // events after this time have not fired yet
    float _speed = 1;
    RunTime<std::vector<Param>> _params;                 // in the controller's order
    RunTime<std::unordered_map<int, int>> _paramIndex;   // by id, for the setters and getters
    RunTime<std::vector<int>> _conditionParams;          // any-state conditions, then each state's in order
    RunTime<std::vector<std::size_t>> _stateConditions;  // where each state's conditions start in it
    RunTime<const AnimatorController*> _resolvedFor;
    // A property's or a sprite track's binding, the component it found (kept while that component stays the
    // first of its type on the object found at the path), and for a track the object its holding key names
    // (the key's index; -1: none yet). Each reads as gone once its owner frees it, and is found again.
    struct Bound {
        const AnimationBindings::Binding* binding = nullptr;
        Ref<Component> component;
        int key = -1;
        Ref<Object> resolved;
    };
    // The posed state's properties, then its sprite tracks.
    RunTime<std::vector<Bound>> _bindings;
    RunTime<const AnimatorState*> _bindingsFor;
    mutable RunTime<std::set<std::string>> _reported;
    RunTime<std::uint64_t> _registration;
};

}  // namespace vk
