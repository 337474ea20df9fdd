#pragma once
// Small steps the editor's panels share.

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/time/Routine.h"
#include "papers/StorySaveData.h"

namespace vk {

namespace YSEditorUtility {

// The colour of a new day's or person's button: red, green and blue each drawn over 0..1, opaque.
Color RandomOpaqueColor();

// Asks the player through the dialogue box ("UI/ALERT" and the given body key, general texts) before a
// removal; yes runs `remove`, no does nothing. Without a dialogue box nothing is removed (logged).
void AskToRemove(const std::string& bodyKey, std::function<void()> remove);

// Every select row and number row under the panel, hidden ones included, back to its first value, without
// events: a panel does this before it loads a record into its rows.
void ResetAllRowsToFirstValue(const GameObject* panel);

// Shows or hides a panel's object (or its loading cover); nothing when the reference is empty.
void SetShown(const Ref<GameObject>& obj, bool shown);

// Starts (again) a panel's loading on `host`: the cover shows and the panel refuses edits until the routine
// lets them in.
void StartLoading(Component& host, const Ref<GameObject>& cover, bool& loadingCompleted, Routine loading);

// A panel's loading, run on the panel: 0.5 s; then the record's own values into the rows when the record was
// filled before ("Load prev Data"), otherwise the rows' first values into a new record ("Init first Data");
// 0.5 s more; then `done`, which marks the record filled and lets the panel take edits.
Routine IELoadRecord(std::function<bool()> isInited, std::function<void()> load, std::function<void()> init,
                     std::function<void()> done);

// The day or person of the story the days panel edits, found by its numbers; null when it has none such.
// Panels find their records so at every use rather than keep pointers that a list change could move.
DaySaveData* DayOf(int dayNumber);
PersonSaveData* PersonOf(int dayNumber, int personNumber);

// Opens a sub-panel through `open` when the scene has one (logged otherwise); true when it was opened, and
// the caller then hides its own panel.
template <typename Panel, typename Open>
bool OpenPanel(const char* what, Open&& open) {
    Panel* panel = Panel::GetInstance();
    if (!panel) {
        Log::Error("[YourStory] the scene has no {}", what);
        return false;
    }
    open(*panel);
    return true;
}

}  // namespace YSEditorUtility

}  // namespace vk
