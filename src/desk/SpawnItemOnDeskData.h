#pragma once
// The props that lie on the desk from the first day of a story on: a counter form and a desk form in the
// scene, each with its starting point, shown on the days the record names.

#include <vector>

#include "contracts/DayContainer.h"  // Days
#include "core/MainStoryName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace vk {

struct SpawnItemOnDeskData {
    int StartDay = 0;
    bool AllDaydAfterStartDay = false;
    std::vector<Days> DaysAfterStartDay;
    Ref<GameObject> RightDeskObj;
    Ref<Transform> RightDeskObjFirstPoint;
    Ref<GameObject> LeftDeskObj;
    Ref<Transform> LeftDeskObjFirstPoint;

    // Lies on the desk on the 0-based day `day`.
    bool IsPlacedOn(int day) const;
};

struct FirstSpawnItemsStory {
    ::vk::MainStoryName MainStoryName = ::vk::MainStoryName::Ristova;
    std::vector<SpawnItemOnDeskData> Items;
};

}  // namespace vk
