/*
 * Waits out the ending's delay in a coroutine, then asks for the end-of-story section and starts
 * the ending from the callback passed along. The routine takes the event data by value because it
 * goes on after OnStoryEnded has returned.
 */
#include "story/StoryEndedResponse.h"

#include "contracts/ISectionManager.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/EndOfStoryController.h"

namespace vk {

VK_TYPE_NO_FIELDS(StoryEndedResponse, Component);
VK_METHODS(StoryEndedResponse, OnStoryEnded);

void StoryEndedResponse::OnStoryEnded(GameObject*, StoryEndedEventData data) {
    StartRoutine(FinishStoryGameRoutine(data));
}

Routine StoryEndedResponse::FinishStoryGameRoutine(StoryEndedEventData data) {
    co_await WaitSeconds(data.DelayTime);
    ISectionManager* sections = FindSceneService<ISectionManager>();
    if (!sections) {
        Log::Error("[Ending] the scene has no section manager; the ending {} is not shown",
                   static_cast<int>(data.GameEndingType));
        co_return;
    }
    // The controller is looked up inside the callback, through the section current at that moment.
    // The ending is captured by value, since the coroutine and its data may be gone by then.
    sections->ChangeSection(SectionType::EndOfStorySection, [sections, ending = data.GameEndingType] {
        const Section* section = sections->CurrentSection();
        GameObject* object = section ? section->SectionObj.Get() : nullptr;
        EndOfStoryController* controller = object ? object->GetComponent<EndOfStoryController>() : nullptr;
        if (controller)
            controller->StartToShow(ending);
        else
            Log::Error("[Ending] the end-of-story section has no ending controller");
    });
}

}  // namespace vk
