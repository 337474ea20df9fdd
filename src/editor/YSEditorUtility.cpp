/*
 * Gives the editor's panels their common steps: finding records by number, confirming removals,
 * resetting rows and loading behind a cover. A panel hands StartLoading a routine built by
 * IELoadRecord; the cover goes up and edits are locked at once, and the routine's last callback is
 * what lifts both. The lookups start from the story the days panel holds, so they find nothing
 * when no story is open there.
 */
#include "editor/YSEditorUtility.h"

#include "contracts/IDialogueBox.h"
#include "core/SceneService.h"
#include "editor/NumberSelectRow.h"
#include "editor/SelectRow.h"
#include "editor/YSDaysManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace vk::YSEditorUtility {

Color RandomOpaqueColor() {
    const float r = Random::Range(0.0f, 1.0f);
    const float g = Random::Range(0.0f, 1.0f);
    const float b = Random::Range(0.0f, 1.0f);
    return Color(r, g, b, 1.0f);
}

void AskToRemove(const std::string& bodyKey, std::function<void()> remove) {
    IDialogueBox* box = FindSceneService<IDialogueBox>();
    if (!box) {
        Log::Error("[YourStory] no dialogue box to confirm {}; nothing is removed", bodyKey);
        return;
    }
    // The removal may run after this function has returned, so the callback must not hold
    // references to the caller's locals.
    box->ShowAsk(IDialogueBox::Title::AlertKey, bodyKey, std::move(remove), {}, MainStoryName::Casual,
                 MainStoryName::Casual);
}

void ResetAllRowsToFirstValue(const GameObject* panel) {
    if (!panel) return;
    for (SelectRow* row : panel->GetComponentsInChildren<SelectRow>(true)) row->InitFirstValue();
    for (NumberSelectRow* row : panel->GetComponentsInChildren<NumberSelectRow>(true)) row->InitFirstValue();
}

DaySaveData* DayOf(int dayNumber) {
    YSDaysManager* days = YSDaysManager::GetInstance();
    StorySaveData* story = days ? days->StoryData().get() : nullptr;
    // The numbers count from 0: with 5 days, 0 to 4 are found, while -1 and 5 give null.
    if (!story || dayNumber < 0 || dayNumber >= static_cast<int>(story->Days.size())) return nullptr;
    return &story->Days[static_cast<std::size_t>(dayNumber)];
}

PersonSaveData* PersonOf(int dayNumber, int personNumber) {
    DaySaveData* day = DayOf(dayNumber);
    // A missing day ends the same way as a missing person, so callers need one null check.
    if (!day || personNumber < 0 || personNumber >= static_cast<int>(day->Persons.size())) return nullptr;
    return &day->Persons[static_cast<std::size_t>(personNumber)];
}

void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* go = obj.Get()) go->SetActive(shown);
}

void StartLoading(Component& host, const Ref<GameObject>& cover, bool& loadingCompleted, Routine loading) {
    SetShown(cover, true);
    loadingCompleted = false;
    // Ends a loading still under way, or its late `done` could open the panel to edits while the
    // new one is still running. It stops every routine of the host, not just the loading.
    host.StopAllRoutines();
    host.StartRoutine(std::move(loading));
}

// The callbacks are taken by value because a coroutine keeps its parameters across the waits,
// while references to the caller's temporaries would dangle.
Routine IELoadRecord(std::function<bool()> isInited, std::function<void()> load, std::function<void()> init,
                     std::function<void()> done) {
    co_await WaitSeconds(0.5f);
    // Asked only after the first wait, so the choice rests on the record as it is at that moment.
    if (isInited()) {
        Log::Info("Load prev Data");
        load();
    } else {
        Log::Info("Init first Data");
        init();
    }
    co_await WaitSeconds(0.5f);
    done();
}

}  // namespace vk::YSEditorUtility
