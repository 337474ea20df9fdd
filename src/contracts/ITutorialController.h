#pragma once
// What the booth and the desk ask of the first days' tutorial (the story's TutorialController implements it).
// A step registers itself with the component that owns its target; that component calls FinishTutorial when
// the player does the taught action, and refuses actions that do not belong to the running step. Keep a step
// in a Ref<ITutorial>: a finished step is destroyed and the reference then reads empty. With no controller in
// the scene no tutorial runs.

#include "contracts/TutorialData.h"
#include "core/SceneService.h"
#include "engine/object/SceneQuery.h"

namespace vk {

class Transform;

class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual void FinishTutorial() = 0;
    virtual TutorialStatus TutorialState() const = 0;
};

class ITutorialController {
public:
    virtual ~ITutorialController() = default;

    // Whether the chain of that 0-based day holds a step of that kind.
    virtual bool HasTutorial(TutorialType type, int day) const = 0;
    virtual bool HasAnyTutorial(int day) const = 0;
    // The running step, or null between steps and when no chain runs.
    virtual ITutorial* CurTutorial() const = 0;
    // The record of the running (or last) step of the chain, or null.
    virtual const TutorialData* CurTutorialData() const = 0;
    // Ends the running step and the chain (the skip-tutorial button).
    virtual void SkipTutorial() = 0;
    // Where the regulation letter and the reference book lie on a day with their step; may be null.
    virtual Transform* DailyLetterTutorialPoint() const = 0;
    virtual Transform* RefbookTutorialPoint() const = 0;

    // The kind of the running step, None when no step runs (or the scene has no tutorial).
    static TutorialType RunningTutorialType() {
        auto* controller = FindSceneService<ITutorialController>();
        if (!controller || !controller->CurTutorial() || !controller->CurTutorialData())
            return TutorialType::None;
        return controller->CurTutorialData()->TutorialType;
    }
};

}  // namespace vk
