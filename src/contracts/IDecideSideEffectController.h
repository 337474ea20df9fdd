#pragma once
// The sea-border chapter's country parameters as the booth, the desk and the day result use them. The
// economy's DecideSideEffectController implements it; in other stories it holds no parameters and changes
// nothing.

#include <functional>
#include <string>

#include "core/MainStoryName.h"
#include "engine/object/SceneQuery.h"
#include "papers/DecideSideEffectParameter.h"

namespace vk {

class Entrant;

class IDecideSideEffectController {
public:
    virtual ~IDecideSideEffectController() = default;

    // The running story's parameters for the day being set up: their first values on day index 0, the
    // saved values of the day otherwise.
    virtual void InitAndLoad(int dayNumber, int storyLineIdx, MainStoryName mainStoryName) = 0;
    // The values under the day index (the next day's, at a day end) and story line.
    virtual void Save(int dayNumber, int storyLineIdx) = 0;
    // A verdict's effects (0 approved, 1 denied, -1 none after an arrest) on the leaving entrant.
    virtual void Affect(const Entrant& entrant, int decide) = 0;

    // The committed value (a bar still animating shows the new one first); 0, logged, for a parameter the
    // story has not.
    virtual int GetValueof(DecideSideEffectParameter parameter) const = 0;
    virtual int GetWarningThresholdValueof(DecideSideEffectParameter parameter) const = 0;
    // Adds a signed amount with the bars' animation; `finished` (may be empty) runs when it is committed.
    virtual void AddValueToParameter(int amount, DecideSideEffectParameter parameter,
                                     std::function<void()> finished) = 0;
    virtual void AddValueToParameterImmediatelyWithoutAnim(int amount, DecideSideEffectParameter parameter,
                                                           std::function<void()> finished) = 0;
    virtual void SetValueToParameterImmediatelyWithoutAnim(int value, DecideSideEffectParameter parameter,
                                                           std::function<void()> finished) = 0;
    // Commits every change still animating at once (the day-end checks read settled values).
    virtual void CommitPendingChanges() = 0;
    virtual float SmoothBarAnimDuration() const = 0;
};

}  // namespace vk
