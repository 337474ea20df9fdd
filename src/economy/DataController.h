#pragma once
// Saves a finished day and loads the day to be played. Finishing day n writes the records of day n + 1 and
// opening day n reads those of day n; a day that ends in a story ending writes nothing. The records of one
// day end are gathered and written into the next day's file in one replace, so an interrupted save leaves
// that file as it was.

#include "core/BaseSingleton.h"
#include "core/DatabaseSystem.h"
#include "core/Variables.h"
#include "engine/assets/AssetRef.h"

namespace vk {

class DataController : public BaseSingleton<DataController> {
public:
    DataController() = default;
    DataController(const DataController&) = default;

    int DayNumber() const { return _dayNumber ? _dayNumber->Value : 0; }
    int StoryLineIdx() const { return _currentStoryLineIdx ? _currentStoryLineIdx->Value : 0; }

    // After the player has slept and the night is committed: the desk's carried-over items, the player's
    // collection pieces, the achievements judged, the player's assets with the day-part marker, then the
    // tasks, for the next day index on the current story line. False (logged) when the day's file was not
    // written.
    bool SaveData();
    // When the game scene opens on the day to be played: its tasks, then the player's assets with his
    // collection pieces (their defaults on day index 0).
    void LoadData();

    AssetRef<IntVariable> _dayNumber;
    AssetRef<IntVariable> _currentStoryLineIdx;
    AssetRef<DatabaseSystem> _databaseSystem;
};

}  // namespace vk
