// Registrations of the animation records, so controllers, states and clips load from data:
//
//   {"$asset": "AnimatorController", "parameters": [{"name": "Open", "type": "Trigger"}],
//    "states": [{"name": "Idle", "clip": {"length": 1, "loop": true, "properties": [{"component":
//    "Transform",
//      "property": "localPosition.x", "curve": {"keys": [{"time": 0, "value": 0}, ...]}}]}}]}

#include "engine/anim/AnimatorController.h"
#include "engine/reflect/TypeRegistry.h"

namespace vk {

VK_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger);
VK_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

VK_TYPE(Keyframe, Keyframe, time, value, inTangent, outTangent);
VK_TYPE(AnimationCurve, AnimationCurve, keys);
VK_TYPE(AnimatedProperty, AnimatedProperty, path, component, property, curve);
VK_TYPE(SpriteKey, SpriteKey, time, sprite);
VK_TYPE(SpriteTrack, SpriteTrack, path, component, property, keys);
VK_TYPE(AnimationEvent, AnimationEvent, time, functionName, stringParameter, floatParameter, intParameter);
VK_TYPE(AnimationClip, AnimationClip, name, length, loop, properties, sprites, events);
VK_TYPE(AnimatorParameter, AnimatorParameter, name, type, defaultFloat, defaultInt, defaultBool);
VK_TYPE(AnimatorCondition, AnimatorCondition, mode, parameter, threshold);
VK_TYPE(AnimatorTransition, AnimatorTransition, destination, conditions, hasExitTime, exitTime);
VK_TYPE(AnimatorState, AnimatorState, name, clip, speed, transitions);
VK_TYPE(AnimatorController, Asset, parameters, states, defaultState, anyStateTransitions);

}  // namespace vk
