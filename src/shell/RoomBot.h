#pragma once
// The automatic player's hands in the interrogation room, as a player would play it with real clicks: down to
// the desk, the dossier's first page turned (the countdown starts), one question line asked and its talk
// heard, back down, the clipboard opened, then the approval stamp and Finish once the time is over, or Skip
// while time is left; on the board the day's accused pinned on a free slot, tomorrow's accused chosen, and
// the board's Finish, which saves the day and leads into the next one. One look presses at most one thing.

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/RunTime.h"

namespace vk {

class GameObject;

class RoomBot {
public:
    struct Hands {
        // A real click on an object of the room (interface or world), named for the run's log.
        std::function<bool(const GameObject&, std::string)> Click;
        // A real click on the shown interface button that calls this method.
        std::function<bool(std::string_view)> Press;
    };

    // One look at the room: presses what moves it on; false when it waits.
    bool Act(const Hands& hands);
    // Where in the room the run stands, for the run's steps and a stall's message.
    static std::string Describe();
    // A new visit starts with nothing asked.
    void Reset();

private:
    bool ActAtDesk(const Hands& hands);
    bool ActOnBoard(const Hands& hands);

    RunTime<bool> _asked;            // a question line was asked in this visit
    RunTime<bool> _finished;         // Finish or Skip was pressed
    RunTime<std::string> _lastLook;  // the room as the previous look saw it: act only once it held still
    RunTime<int, -1> _pagedFrom;     // the dossier page the last next-page press was made on
};

}  // namespace vk
