#pragma once
// A state machine as data: parameters, states that each play a clip, and transitions on conditions or at an
// exit time. The controller is a data asset ({"$asset": "AnimatorController", ...}); the rest are plain
// records whose members data files name directly.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Asset.h"

namespace vk {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot read bools and triggers; Greater, Less, Equals, NotEqual compare ints and floats with
// `threshold`.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

// Taken when every condition holds and, with `hasExitTime`, once the state's normalized time reaches
// `exitTime`. Switches are instant; the triggers it reads are consumed.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

// Animators share one controller and never change it, so a loaded asset serves every animator of the run.
class AnimatorController : public Asset {
public:
    AnimatorController() = default;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;  // empty = the first state
    // Checked from every state before the state's own transitions.
    std::vector<AnimatorTransition> anyStateTransitions;

    const AnimatorState* FindState(std::string_view stateName) const {
        for (auto& s : states)
            if (s.name == stateName) return &s;
        return nullptr;
    }
    // For log lines: the name given in code, else the resource id.
    const std::string& DisplayName() const { return name().empty() ? path() : name(); }
};

}  // namespace vk
