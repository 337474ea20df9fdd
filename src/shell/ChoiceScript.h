#pragma once
// A story played by the automatic player as a choice script says: which story, the seed of the run, the
// ending it must reach (its type and the 0-based day index), and per day the choices that differ from the
// defaults (verdicts, chat options, answers, items handed, arrests, shots, quick-time touches, the board
// game, the result screen's switches, dialogue answers, the sea border's store and war screens). Read from
// JSON; any key or value the player does not know is an error naming it, never ignored.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MainStoryName.h"

namespace vk {

class ChoiceScript {
public:
    // "approve", "deny", or the verdict the day's rules call "right" or "wrong" for that entrant.
    enum class Verdict { Approve, Deny, Right, Wrong };
    struct Day {
        std::map<std::string, Verdict> verdicts;
        std::map<std::string, std::vector<int>> chat;
        std::map<std::string, bool> answers;
        std::map<std::string, std::vector<std::string>> give;
        std::vector<std::string> arrest;
        std::vector<std::string> shoot;
        std::optional<bool> qte;
        std::optional<bool> skipBoardGame;
        std::map<std::string, bool> result;
        std::vector<std::string> dialogues;
        std::map<std::string, int> store;
        std::optional<bool> startWar;  // "start" | "skip"
    };

    // The result screen's switches a script may name.
    static const std::vector<std::string_view>& ResultSwitchNames();

    // A person of a day: "personN", N counting the day's entrants from 1 as its verdict event does; 0 when
    // the name is not of that form.
    static int PersonNumber(std::string_view person);

    // The script, or none with `error` naming the key and what is wrong with it.
    static std::optional<ChoiceScript> Parse(std::string_view json, std::string& error);
    static std::optional<ChoiceScript> Load(const std::filesystem::path& file, std::string& error);

    // The steps the script names that the automatic player does not play yet, as "days.3.arrest"; a run
    // refuses such a script rather than playing the default in their place.
    std::vector<std::string> UnplayedSteps() const;

    // The choices of that day; none when the day takes every default.
    const Day* DayAt(int dayIndex) const;

    MainStoryName story = MainStoryName::Ristova;
    std::optional<std::uint64_t> seed;
    int expectedEnding = -1;
    int expectedDay = -1;
    std::map<int, Day> days;
};

}  // namespace vk
