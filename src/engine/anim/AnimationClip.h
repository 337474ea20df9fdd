#pragma once
// An animation as data: keyframed properties of the animated object (or of a child by path), sprite swaps by
// name and events that call named methods at set times. Plain records, so data files map onto them directly.

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace vk {

// A float property of a component, found by the component's type name and the property's name, for example
// {"", "Transform", "localPosition.x"} or {"Door", "SpriteRenderer", "color.a"}.
struct AnimatedProperty {
    std::string path;  // child path from the animator's object ('/'-separated); empty = the object itself
    std::string component;
    std::string property;
    AnimationCurve curve;
};

struct SpriteKey {
    float time = 0;
    std::string sprite;
};

// Swaps a sprite by name; each key holds until the next.
struct SpriteTrack {
    std::string path;
    std::string component = "SpriteRenderer";
    std::string property = "sprite";
    std::vector<SpriteKey> keys;
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<AnimatedProperty> properties;
    std::vector<SpriteTrack> sprites;
    std::vector<AnimationEvent> events;
};

}  // namespace vk
