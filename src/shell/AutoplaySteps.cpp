// The scripted steps of a story run that the automatic player plays at the booth beside its paper checks:
// arrests (pressed by Bot after the declaration) and quick-time events.

#include "core/Variables.h"
#include "desk/InventoryManager.h"
#include "engine/Engine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/time/Time.h"
#include "shell/Autoplay.h"
#include "shell/Bot.h"
#include "story/GiveQteItemBackTask.h"

namespace vk {

namespace {

// Gives -1 when the asset is missing or is not an IntVariable; in this file the number only goes
// into log lines.
int DayIndexNow() {
    auto* day = dynamic_cast<IntVariable*>(Engine::Current().Assets().Load("data/core/DayNumber"));
    return day ? day->Value : -1;
}

// The item lies on the counter a moment before a press can pick it (it slides in).
constexpr double kItemSettles = 1.0;

}  // namespace

std::string Autoplay::ArrestDue() const {
    const ChoiceScript::Day* day = ScriptToday();
    if (!day) return {};
    const std::string person = PersonAtBooth();
    // The same text is the key in _stepsDone: ArrestPlayed records it and
    // CheckScriptedArrestsAndQte rebuilds it, so the wording must match in all three.
    const std::string step = "arrest " + person;
    for (const std::string& named : day->arrest)
        if (named == person && !_stepsDone.Value().contains(step)) return step;
    return {};
}

void Autoplay::ArrestPlayed(const std::string& step, bool pressed, const std::string& missing) {
    // The insert marks the step done whether it was pressed or given up, and a second report of
    // the same step stops here, so it is neither counted nor logged twice.
    if (!_stepsDone.Value().insert(step).second) return;
    if (pressed) {
        ++_tally.arrests;
        Log::Info("[Autoplay] {}: the arrest button, for the script's step \"{}\"", _screen.Value(), step);
        Moved(_screen + ", after " + step);
        return;
    }
    Log::Error(
        "[Autoplay] day {}: the script's step \"{}\" waited for {}, which did not come; the step is skipped",
        DayIndexNow(), step, missing);
}

bool Autoplay::PlayQte() {
    const ChoiceScript::Day* day = ScriptToday();
    // An unset qte means the script says nothing about countdowns; a set false goes on, because
    // that choice must still be recorded below.
    if (!day || !day->qte) return false;
    GiveQteItemBackTask* running = nullptr;
    for (GiveQteItemBackTask* task : FindObjectsByType<GiveQteItemBackTask>())
        if (task->IsActive()) running = task;
    if (!running) return false;
    const std::string step = "qte " + running->Name();
    if (_stepsDone.Value().contains(step)) return false;
    if (!*day->qte) {
        // Recorded although nothing is pressed, so the closing check sees that a countdown did
        // come.
        _stepsDone.Value().insert(step);
        Log::Info("[Autoplay] day {}: the script lets the countdown of {} run out", DayIndexNow(),
                  running->Name());
        return false;
    }
    Bot* bot = Bot::GetInstance();
    // The pointer can carry one thing at a time; the step stays open and is tried again at a later
    // look.
    if (!bot || bot->Carrying()) return false;
    GameObject* item = nullptr;
    if (const InventoryManager* inventory = InventoryManager::GetInstance())
        for (const ItemGroupData& group : inventory->FindAllItemsByName(running->_itemName))
            if (GameObject* counter = group.SmallItemObj.Get(); counter && counter->activeInHierarchy()) {
                item = counter;
                break;
            }
    GameObject* owner = running->TaskActivator();
    if (!item || !owner) {
        GivenUpWaiting(step, fmt::format("the item \"{}\" on the counter", running->_itemName));
        return false;
    }
    // Seen on the counter: carried once it has come to rest.
    const double now = Time::UnscaledTime();
    // try_emplace keeps the time of the first sighting: seen at 20.0, a look at 20.4 still waits
    // and one at 21.0 carries. Unscaled time keeps the automatic player's speed out of it.
    const double seen = _qteItemSeen.Value().try_emplace(step, now).first->second;
    if (now - seen < kItemSettles) return false;
    // Marked before the drag starts, since the drag runs over many frames and later looks must not
    // begin it again.
    _stepsDone.Value().insert(step);
    Log::Info("[Autoplay] {}: the item {} handed back to {} for the script's quick-time event",
              _screen.Value(), running->_itemName, owner->name());
    _lastStep = _screen + ", after handing back " + running->_itemName;
    // True means only that the carry has begun, not that the owner took the item.
    return bot->CarryItem(Ref<GameObject>(item), bot->HandOverPoint(owner));
}

void Autoplay::CheckScriptedArrestsAndQte() {
    const ChoiceScript::Day* day = ScriptToday();
    if (!day) return;
    // An arrest that was given up is in _stepsDone too, so it does not bring a second error here.
    for (const std::string& person : day->arrest)
        if (!_stepsDone.Value().contains("arrest " + person))
            Log::Error("[Autoplay] day {}: the script arrests {}, but the booth closed before he stood at it",
                       DayIndexNow(), person);
    if (!day->qte) return;
    bool played = false;
    // The task's name is not known here, so any step with the prefix counts, a countdown left to
    // run out included.
    for (const std::string& step : _stepsDone.Value()) played = played || step.starts_with("qte ");
    if (!played)
        Log::Error("[Autoplay] day {}: the script plays a quick-time event, but the booth closed without one",
                   DayIndexNow());
}

}  // namespace vk
