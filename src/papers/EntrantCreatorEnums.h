#pragma once
// The entrant creator's own choices (also stored in player-story records). EntrantCreator names them as
// nested types too.

namespace vk {

// How the look is chosen.
enum class InspectorAppearanceType : int {
    RandomCompletely = 0,
    RandomMale = 1,
    RandomFemale = 2,
    Manual = 3
};

// How the discrepancy is chosen.
enum class RandomDiscrepancyType : int {
    None = 0,
    CompletelyRandom = 1,
    RandomBetweenDiscrepancy = 2,
    Manual = 3
};

// A paper's date as an offset from the story's origin date (Extra) or as a date (Direct).
enum class EditorDateType : int { Extra = 0, Direct = 1 };

}  // namespace vk
