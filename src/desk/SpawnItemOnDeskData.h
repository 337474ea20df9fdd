#pragma once
// The props that lie on the desk from the first day of a story on: a counter form and a desk form in the
// scene, each with its starting point, shown on the days the record names.

#include <vector>

#include "core/MainStoryName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace vk {

// 0-based day indices, as the designer picks them.
enum class Days : int {
    Day1,
    Day2,
    Day3,
    Day4,
    Day5,
    Day6,
    Day7,
    Day8,
    Day9,
    Day10,
    Day11,
    Day12,
    Day13,
    Day14,
    Day15,
    Day16,
    Day17,
    Day18,
    Day19,
    Day20,
    Day21,
    Day22,
    Day23,
    Day24,
    Day25,
    Day26,
    Day27,
    Day28,
    Day29,
    Day30,
    Day31,
    Day32,
    Day33,
    Day34,
    Day35,
    Day36,
    Day37,
    Day38,
    Day39,
    Day40,
    Day41,
    Day42,
    Day43,
    Day44,
    Day45,
    Day46,
    Day47,
    Day48,
    Day49,
    Day50,
    Day51
};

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
