/*
 * Runs a controller as a state machine on one object. SetController resolves the parameters and
 * enters a first state; each Tick then tries the transitions, advances the state's time, poses the
 * clip and fires the events that time has passed. Enter is the way into a state for SetController,
 * Play and transitions alike, so time, event window and pose change together. Setters called by
 * Pose and event receivers may call back into the animator, so the state is checked again after
 * them.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/assets/AssetRef.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

// In data the controller is an asset reference ({"$ref": "anim/Door"}), or, for a one-off, the controller's
// members in place. The asset database keeps loaded assets for the whole run, so the animator holds a shared
// one without owning it; a controller written in place (or made in code) is the animator's own.
template <>
struct Codec<std::shared_ptr<const AnimatorController>> {
    // The value is reset first, so a reference that yields no asset leaves it null. The deleter
    // for a shared asset does nothing, as the database owns it.
    static void Read(std::shared_ptr<const AnimatorController>& v, const Json& in, ReadContext& ctx) {
        v.reset();
        if (in.is_object() && !in.contains("$ref")) {
            auto own = std::make_shared<AnimatorController>();
            Json fields = in;
            fields.erase("$asset");
            ReadRecordFields(*FindTypeInfo(typeid(AnimatorController)), own.get(), fields, ctx);
            v = std::move(own);
            return;
        }
        AssetRef<AnimatorController> ref;
        Codec<AssetRef<AnimatorController>>::Read(ref, in, ctx);
        if (AnimatorController* shared = ref.Get())
            v = std::shared_ptr<const AnimatorController>(shared, [](const AnimatorController*) {});
    }
    static void Write(const std::shared_ptr<const AnimatorController>& v, Json& out, WriteContext& ctx) {
        if (!v) {
            out = nullptr;
        } else if (!v->path().empty()) {
            out = Json{{"$ref", v->path()}};
        } else {
            out = Json::object();
            WriteRecordFields(*FindTypeInfo(typeid(AnimatorController)), v.get(), out, ctx);
        }
    }
};

VK_TYPE(Animator, Component, _controller, _speed);

namespace {
const std::string kNoState;
constexpr double kJustBefore = 1e-9;

// Maps time in the state to time in the clip. With length 2, time 5 gives 1 when looping and 2
// when not; a looping clip at exactly 2 is back at 0.
double ClipTime(const AnimationClip& clip, double time) {
    if (clip.length <= 0) return 0;
    if (clip.loop) return std::fmod(std::max(0.0, time), static_cast<double>(clip.length));
    return std::clamp(time, 0.0, static_cast<double>(clip.length));
}
}  // namespace

// 32-bit FNV-1a. Bytes are taken as unsigned, so characters above 127 hash the same whether char
// is signed or not. Setters and conditions find parameters by this id, so both must use this
// function.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// The old state pointed into the previous controller, so it is cleared at once. A controller
// without states leaves it null, and Tick then does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _state = nullptr;
    _time = 0;
    ResolveParameters();
    if (!_controller) return;
    const AnimatorState* first =
        _controller->defaultState.empty() ? nullptr : _controller->FindState(_controller->defaultState);
    if (!first && !_controller->states.empty()) {
        if (!_controller->defaultState.empty())
            Log::Error("Animator controller '{}' has no default state '{}'", _controller->DisplayName(),
                       _controller->defaultState);
        first = &_controller->states.front();
    }
    if (first) Enter(*first, 0);
}

// Puts every parameter back to its default and flattens the condition lookups. With 3 any-state
// conditions and two states holding 2 and 1, _conditionParams has 6 entries and _stateConditions
// is {3, 5}. TryTransitions walks them in this same order, so the two must change together.
void Animator::ResolveParameters() {
    _params.clear();
    _paramIndex.clear();
    _conditionParams.clear();
    _stateConditions.clear();
    _resolvedFor = _controller.get();
    if (!_controller) return;
    for (auto& p : _controller->parameters) {
        // A name given twice: the later one, as a map by id would keep.
        auto [it, added] = _paramIndex.try_emplace(StringToHash(p.name), static_cast<int>(_params.size()));
        if (added)
            _params.push_back({p.type, p.name, p.defaultFloat, p.defaultInt, p.defaultBool});
        else
            _params[static_cast<std::size_t>(it->second)] = {p.type, p.name, p.defaultFloat, p.defaultInt,
                                                             p.defaultBool};
    }
    auto add = [this](const std::vector<AnimatorTransition>& transitions) {
        for (auto& t : transitions)
            for (auto& c : t.conditions) {
                auto it = _paramIndex.find(StringToHash(c.parameter));
                _conditionParams.push_back(it == _paramIndex.end() ? -1 : it->second);
            }
    };
    add(_controller->anyStateTransitions);
    for (auto& state : _controller->states) {
        _stateConditions.push_back(_conditionParams.size());
        add(state.transitions);
    }
}

void Animator::EnsureResolved() {
    if (_resolvedFor.Get() != _controller.get()) ResolveParameters();
}

// Resolves first, so that a value being set is not wiped by a later resolve.
Animator::Param* Animator::FindParam(int id, AnimatorParameterType type, const char* op) {
    if (_controller) EnsureResolved();
    return const_cast<Param*>(std::as_const(*this).FindParam(id, type, op));
}

// A parameter of another type counts as missing. That is reported once per operation and id, and
// null makes setters do nothing and getters return false or 0.
const Animator::Param* Animator::FindParam(int id, AnimatorParameterType type, const char* op) const {
    if (!_controller) return nullptr;
    auto it = _paramIndex.find(id);
    const Param* p = it == _paramIndex.end() ? nullptr : &_params[static_cast<std::size_t>(it->second)];
    if (!p || p->type != type) {
        ReportOnce(std::string(op) + std::to_string(id),
                   fmt::format("Animator on '{}': {} of a parameter (id {}) that the controller '{}' lacks",
                               gameObject().name(), op, id, _controller->DisplayName()));
        return nullptr;
    }
    return p;
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or the
// parameters are resolved anew.
void Animator::SetTrigger(int id) {
    if (auto* p = FindParam(id, AnimatorParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = FindParam(id, AnimatorParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::SetBool(int id, bool value) {
    if (auto* p = FindParam(id, AnimatorParameterType::Bool, "SetBool")) p->b = value;
}
bool Animator::GetBool(int id) const {
    auto* p = FindParam(id, AnimatorParameterType::Bool, "GetBool");
    return p && p->b;
}
void Animator::SetInteger(int id, int value) {
    if (auto* p = FindParam(id, AnimatorParameterType::Int, "SetInteger")) p->i = value;
}
int Animator::GetInteger(int id) const {
    auto* p = FindParam(id, AnimatorParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetFloat(int id, float value) {
    if (auto* p = FindParam(id, AnimatorParameterType::Float, "SetFloat")) p->f = value;
}
float Animator::GetFloat(int id) const {
    auto* p = FindParam(id, AnimatorParameterType::Float, "GetFloat");
    return p ? p->f : 0.f;
}

void Animator::Play(std::string_view stateName, float normalized) {
    const AnimatorState* s = _controller ? _controller->FindState(stateName) : nullptr;
    if (!s) {
        Log::Warning("Animator on '{}': no state '{}' to play", gameObject().name(), stateName);
        return;
    }
    Enter(*s, static_cast<double>(normalized) * s->clip.length);
}

bool Animator::IsInState(std::string_view stateName) const {
    return _state && _state->name == stateName;
}
const std::string& Animator::currentStateName() const {
    return _state ? _state->name : kNoState;
}

// Not clamped: 5 s into a 2 s clip is 2.5, looping or not. A clip without length counts as played
// through, so exit times up to 1 pass at once.
float Animator::normalizedTime() const {
    if (!_state) return 0;
    if (_state->clip.length <= 0) return 1;
    return static_cast<float>(_time / _state->clip.length);
}

// The state must be an element of the controller's states, as TryTransitions derives its index
// from the address. Time and window are set before Pose, because a setter may call Play, and
// writing them afterwards would overwrite what that set.
void Animator::Enter(const AnimatorState& state, double time) {
    _state = &state;
    _time = time;
    _eventsFrom = time - kJustBefore;  // an event right at the start still fires
    Pose(time);
}

// If and IfNot read the bool slot, which bools and triggers share. The other modes compare the
// float slot for a Float and the int slot otherwise, so an Int of 3 is Greater than a threshold of
// 2.5.
bool Animator::Holds(const AnimatorCondition& c, int param) {
    if (param < 0) {
        ReportOnce("cond" + c.parameter,
                   fmt::format("Animator controller '{}': a transition reads '{}', which "
                               "is not one of its parameters",
                               _controller->DisplayName(), c.parameter));
        return false;
    }
    const Param& p = _params[static_cast<std::size_t>(param)];
    float v = p.type == AnimatorParameterType::Float ? p.f : static_cast<float>(p.i);
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return p.b;
        case AnimatorConditionMode::IfNot:
            return !p.b;
        case AnimatorConditionMode::Greater:
            return v > c.threshold;
        case AnimatorConditionMode::Less:
            return v < c.threshold;
        case AnimatorConditionMode::Equals:
            return v == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

// Triggers are cleared only once all conditions hold and the destination exists, so a failed
// attempt leaves them set for a later frame.
bool Animator::TryTransition(const AnimatorTransition& t, const int* params) {
    if (t.conditions.empty() && !t.hasExitTime) return false;  // would fire every frame
    // An exitTime of 0.9 on a 2 s clip lets the transition through from 1.8 s on.
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (std::size_t i = 0; i < t.conditions.size(); ++i)
        if (!Holds(t.conditions[i], params[i])) return false;
    const AnimatorState* dest = _controller->FindState(t.destination);
    if (!dest) {
        ReportOnce("dest" + t.destination, fmt::format("Animator controller '{}': no state '{}' to go to",
                                                       _controller->DisplayName(), t.destination));
        return false;
    }
    for (std::size_t i = 0; i < t.conditions.size(); ++i)
        if (params[i] >= 0)
            if (Param& p = _params[static_cast<std::size_t>(params[i])];
                p.type == AnimatorParameterType::Trigger)
                p.b = false;
    Enter(*dest, 0);
    return true;
}

// Any-state transitions come first, and in each list the first that passes wins. One that leads to
// the current state is skipped, or it could restart that state every frame while its conditions
// hold.
bool Animator::TryTransitions() {
    EnsureResolved();
    const int* params = _conditionParams.data();
    for (auto& t : _controller->anyStateTransitions) {
        if (t.destination != _state->name && TryTransition(t, params)) return true;
        // Steps past this transition's conditions even if it was not tried; otherwise the next one
        // would read the wrong parameters.
        params += t.conditions.size();
    }
    // The state is one of the controller's (Enter takes only those).
    const auto state = static_cast<std::size_t>(_state - _controller->states.data());
    if (state >= _stateConditions.size()) return false;
    params = _conditionParams.data() + _stateConditions[state];
    for (auto& t : _state->transitions) {
        if (TryTransition(t, params)) return true;
        params += t.conditions.size();
    }
    return false;
}

// Transitions run before time moves, so a state entered here also gets this frame's dt. The speeds
// multiply: dt 0.02 at animator speed 2 and state speed 0.5 adds 0.02 s.
void Animator::Tick(float dt) {
    if (!_controller || !_state) return;
    // One switch per frame, as a state needs a frame to show itself.
    TryTransitions();
    // Entering a state poses it, and a setter may have changed the controller.
    if (!_controller || !_state) return;
    auto controller =
        _controller;  // an event may swap the controller; keep the old one alive until we return
    _time += static_cast<double>(dt) * _speed * _state->speed;
    Pose(_time);
    const AnimatorState* state = _state;
    FireEvents(_eventsFrom, _time);
    // If an event entered another state, the window set by Enter must stand. Otherwise max keeps
    // the window from sliding back when a negative speed runs time backwards, so events already
    // fired do not repeat.
    if (_state == state) _eventsFrom = std::max(_eventsFrom, _time);
}

// The window excludes from and includes to, so an event on a frame boundary fires once. For a 1 s
// loop with an event at 0.2, going from 0.9 to 1.3 covers cycles 0 and 1: 0.2 is past, 1.2 fires.
// Within a cycle events fire in list order, not by time.
void Animator::FireEvents(double from, double to) {
    const AnimatorState* state = _state;
    const AnimationClip& clip = state->clip;
    if (clip.events.empty() || to <= from) return;
    double len = clip.length;
    long firstCycle = 0, lastCycle = 0;
    if (clip.loop && len > 0) {
        firstCycle = static_cast<long>(std::floor(std::max(0.0, from) / len));
        lastCycle = static_cast<long>(std::floor(to / len));
    }
    for (long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (auto& e : clip.events) {
            double at = cycle * len + e.time;
            if (at <= from || at > to) continue;
            AnimationEvents::Result r = AnimationEvents::Dispatch(gameObject(), e);
            if (!r.unfit.empty())
                ReportOnce("unfit" + r.unfit,
                           fmt::format("Animation event '{}' of clip '{}' on '{}': {} takes arguments an "
                                       "event cannot give",
                                       e.functionName, clip.name, gameObject().name(), r.unfit));
            else if (r.received == 0)
                ReportOnce("event" + e.functionName,
                           fmt::format("Animation event '{}' of clip '{}' on '{}' has no receiver",
                                       e.functionName, clip.name, gameObject().name()));
            // A receiver changed the state, the controller, or this object: the rest belongs to nobody.
            if (_state != state || IsDestroyRequested() || gameObject().IsDestroyRequested()) return;
        }
    }
}

// Properties and sprite tracks share one slot array: with 3 properties, sprite track 1 uses slot
// 4. Paths are searched at each pose, so a replaced child is noticed, while bindings and
// components are cached.
void Animator::Pose(double time) {
    const AnimationClip& clip = _state->clip;
    float t = static_cast<float>(ClipTime(clip, time));
    auto targetObject = [&](const std::string& path) -> GameObject* {
        if (path.empty()) return &gameObject();
        Transform* child = transform().Find(path);
        return child ? &child->gameObject() : nullptr;
    };
    // The bindings are looked up once per state entered (one not registered yet, again at each pose).
    if (_bindingsFor.Get() != _state) {
        _bindings.assign(clip.properties.size() + clip.sprites.size(), Bound{});
        _bindingsFor = _state;
    }
    const AnimatorState* posed = _state;
    auto resolve = [&](std::size_t slot, const std::string& path, const std::string& comp,
                       const std::string& prop) -> std::pair<const AnimationBindings::Binding*, Component*> {
        // A setter that plays another state meanwhile leaves the rest of this pose uncached.
        const bool cached = _bindingsFor.Get() == posed && slot < _bindings.size();
        const AnimationBindings::Binding* b = cached ? _bindings[slot].binding : nullptr;
        if (!b) b = AnimationBindings::Lookup(comp, prop);
        if (cached) _bindings[slot].binding = b;
        GameObject* go = targetObject(path);
        Component* c = nullptr;
        if (b && go) {
            // Components are only ever added after the others, so the first of a type stays the first
            // until it goes or is marked for destruction.
            Component* known = cached ? _bindings[slot].component.Get() : nullptr;
            if (known && &known->gameObject() == go && !known->IsDestroyRequested()) {
                c = known;
            } else {
                c = b->find(*go);
                if (cached) _bindings[slot].component.Reset(c);
            }
        }
        if (!c)
            ReportOnce("bind" + path + comp + prop,
                       fmt::format("Clip '{}' on '{}' animates {}.{} at '{}', which is not there", clip.name,
                                   gameObject().name(), comp, prop, path));
        return {b, c};
    };
    for (std::size_t i = 0; i < clip.properties.size(); ++i) {
        const auto& p = clip.properties[i];
        auto [b, c] = resolve(i, p.path, p.component, p.property);
        if (c && b->setFloat) b->setFloat(*c, p.curve.Evaluate(t));
    }
    for (std::size_t i = 0; i < clip.sprites.size(); ++i) {
        const auto& track = clip.sprites[i];
        // The last key in list order whose time has come wins: keys at 0, 0.5 and 1 with t at 0.7
        // give index 1. Before the first key the sprite is left as it is.
        int current = -1;
        for (std::size_t k = 0; k < track.keys.size(); ++k)
            if (track.keys[k].time <= t) current = static_cast<int>(k);
        if (current < 0) continue;
        const std::string& value = track.keys[static_cast<std::size_t>(current)].sprite;
        const std::size_t slot = clip.properties.size() + i;
        auto [b, c] = resolve(slot, track.path, track.component, track.property);
        if (!c) continue;
        if (b->resolve && b->setObject) {
            // The same key names the same object until that object is freed: resolve it once, not each
            // frame (a resolve is a lookup by name).
            const bool cached = _bindingsFor.Get() == posed && slot < _bindings.size();
            // The cache is tied to the key index, so another key resolves afresh. A name that
            // resolves to nothing passes null to the setter and is looked up again at the next
            // pose.
            Object* o = cached && _bindings[slot].key == current ? _bindings[slot].resolved.Get() : nullptr;
            if (!o) {
                o = b->resolve(value);
                if (cached) {
                    _bindings[slot].key = current;
                    _bindings[slot].resolved.Reset(o);
                }
            }
            b->setObject(*c, o);
        } else if (b->setString) {
            b->setString(*c, value);
        }
    }
}

// The set outlives a controller change, so a key is logged once per animator. The message goes in
// as an argument, so braces in names are not read as format fields.
void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    if (_reported.insert(key).second) Log::Error("{}", message);
}

// Starts the default state only when there is none yet. Enabling again resumes the old state and
// time, as OnDisable leaves both alone.
void Animator::OnEnable() {
    if (_controller && !_state)
        SetController(_controller);
    else
        EnsureResolved();
    AnimatorSystem::Instance().Add(*this);
}
void Animator::OnDisable() {
    AnimatorSystem::Instance().Remove(*this);
}

}  // namespace vk
