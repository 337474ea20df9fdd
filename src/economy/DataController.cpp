#include "economy/DataController.h"

#include "core/SceneService.h"
#include "desk/InventoryManager.h"
#include "economy/AchievementStatusUpdater.h"
#include "economy/DecideSideEffectController.h"
#include "economy/PlayerAssetManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "story/TaskManager.h"

namespace vk {

bool DataController::SaveData() {
    int day = DayNumber();
    int line = StoryLineIdx();
    const DatabaseSystem* store = _databaseSystem.Get();
    if (!store) {
        Log::Error("Day save: no save store is set; day {} is not saved", day + 1);
        return false;
    }
    Log::Info("Day save: saving day {} of line {}", day + 1, line);
    // Every record of this day end goes into the batch; the file is replaced once, at the end.
    DatabaseSystem::Batch batch(*store, day + 1, line);

    // The desk's carried-over items (its own store reference, which is the game's one store).
    if (InventoryManager* desk = InventoryManager::GetInstance())
        desk->Save();
    else
        Log::Warning("Day save: no desk inventory in the scene; no items carry over");
    PlayerAssetManager* assets = PlayerAssetManager::GetInstance();
    if (BaseCollectionItemInventory* pieces = assets ? assets->PlayerCollectionInventory() : nullptr)
        pieces->Save(day + 1, line);
    else
        Log::Error("Day save: the player's collection pieces are not saved: no player assets or inventory");
    // Achievements are judged on the finished day's counters, still in memory, and stored in the
    // preference file at once: an earned one holds whatever happens to the records below.
    if (AchievementStatusUpdater* achievements = FindSceneService<AchievementStatusUpdater>())
        achievements->TryUpdateStatus();
    else
        Log::Warning("Day save: no achievement rules in the scene; none is judged");
    if (assets)
        assets->SaveDayPart1(day + 1, line);
    else
        Log::Error("Day save: no player assets in the scene");
    if (DecideSideEffectController* parameters = DecideSideEffectController::GetInstance())
        parameters->Save(day + 1, line);
    if (TaskManager* tasks = TaskManager::GetInstance())
        tasks->Save(day + 1, line);
    else
        Log::Error("Day save: no task manager in the scene");

    if (!batch.Commit()) {
        Log::Error("Day save: day {} of line {} could not be written", day + 1, line);
        return false;
    }
    return true;
}

void DataController::LoadData() {
    int day = DayNumber();
    int line = StoryLineIdx();
    if (TaskManager* tasks = TaskManager::GetInstance())
        tasks->Load(day, line);
    else
        Log::Error("Day load: no task manager in the scene");
    if (PlayerAssetManager* assets = PlayerAssetManager::GetInstance())
        assets->Load(day, line);
    else
        Log::Error("Day load: no player assets in the scene");
}

VK_TYPE(DataController, Component, _dayNumber, _currentStoryLineIdx, _databaseSystem);

}  // namespace vk
