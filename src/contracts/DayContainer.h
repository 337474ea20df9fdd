#pragma once
// One booth day's script: the entrants in calling order, the day-end rule, the quota and whether a final
// visitor or a terrorist attack closes the day. Scripts are designer data inside a StoryContainer; the day
// manager writes into them while a day runs (called random rows, appended rows), and those changes last until
// the game scene is loaded again.

#include <string>
#include <vector>

#include "contracts/IDailyRegulationSystem.h"
#include "contracts/ITodayCountriesDuty.h"
#include "engine/assets/Prefab.h"
#include "engine/object/Ref.h"
#include "papers/DocumentGenerator.h"
#include "papers/EntrantCreator.h"
#include "papers/IBaseCondition.h"
#include "papers/WorkingTimeType.h"

namespace vk {

// The day field of scripts: the 0-based day index, named 1-based.
// clang-format off
enum class Days : int {
    Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8, Day9, Day10,
    Day11, Day12, Day13, Day14, Day15, Day16, Day17, Day18, Day19, Day20,
    Day21, Day22, Day23, Day24, Day25, Day26, Day27, Day28, Day29, Day30,
    Day31, Day32, Day33, Day34, Day35, Day36, Day37, Day38, Day39, Day40,
    Day41, Day42, Day43, Day44, Day45, Day46, Day47, Day48, Day49, Day50,
    Day51,
};
// clang-format on

struct DayContainer {
    // One entrant row of a day.
    struct EntrantDataInDay {
        bool IsActiveInTest = false;  // played when the build's test mode is on
        bool IsRandomPerson = false;  // a fresh random row replaces it when it is called
        bool CanBeNewspaperTalkingPerson = true;
        bool IsNewspaperTalkingPerson = false;
        Ref<Prefab> EntrantTemplate;
        Ref<::vk::EntrantCreator> EntrantCreator;        // none: a row that may always enter
        Ref<::vk::DocumentGenerator> DocumentGenerator;  // none: an entrant without papers
    };

    Days Day = Days::Day1;
    bool HasCondition = false;  // editor switch only
    // Decides between several scripts of one main-story day: the first that holds is played.
    Ref<IBaseCondition> Condition;
    std::vector<EntrantDataInDay> List;
    std::vector<EntrantDataInDay> NewspaperTalkingList;
    Ref<IDailyRegulationSystem> DailyRegulationSystem;  // the day's rules
    bool HasTodayCountriesDuty = false;
    Ref<ITodayCountriesDuty> TodayCountriesDuty;  // the ships' duty rule handed to the paper check
    ::vk::WorkingTimeType WorkingTimeType = ::vk::WorkingTimeType::Clock;
    int _indexStartFrom0 = 0;  // AllEntrantsUpToPerson: the index that must have left before the day ends
    int EntrantCountShouldBeEntering = 0;
    int EntrantCountWaitingTimeAtFinal = 0;  // seconds from the last exit to the result section
    bool _hasTerroristAttack = false;
    bool EricComesInFinal = false;
    EntrantDataInDay Eric;  // the final visitor's row
};

}  // namespace vk
