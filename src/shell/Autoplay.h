#pragma once
// A whole run of casual days played by the program itself (test mode with the automatic player): from the
// first menu it picks casual mode and today's day, pages through the introduction, lets the booth's automatic
// player work the day, sleeps on the result screen and goes on into the next day, until the asked number of
// days is behind it. A night that ends the story (the savings gone, the family lost) is a day played too: the
// run pages through the ending, goes back to the menu, starts a new game (the calendar's reset) and goes on;
// so it does after the last casual day, whose result screen leads back to the menu. Every step is a real
// click of BotPointer on a control a player would press. It keeps the run's tally (days, stories ended,
// entrants, verdicts, errors logged) and stops the run when nothing has moved on for too long, naming what it
// waited for.
// With a choice script the run plays one main story instead: through the stories page into a new game of
// that story, every day as the script says (its defaults elsewhere), until the story's ending; it passes only
// when that is the ending the script expects, on the day it expects.

#include <string_view>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "contracts/ISectionManager.h"
#include "contracts/PassportVerificationData.h"
#include "core/SceneService.h"
#include "engine/base/Log.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/RunTime.h"
#include "engine/reflect/Reflectable.h"
#include "shell/ChoiceScript.h"
#include "shell/RoomBot.h"

namespace vk {

class Button;
class Collider2D;
class DialogueBox;
class EndDayWarView;
class GameObject;
class ResourceAlocItemView;

class Autoplay : public Component {
    VK_REFLECTABLE;

public:
    struct Tally {
        int days = 0;     // days slept through, into the next one or into an ending
        int endings = 0;  // nights that ended the story; each is followed by a new game
        int rooms = 0;    // interrogation rooms played through to the board's Finish
        int entrants = 0;
        int approved = 0;
        int denied = 0;
        int endedByClock = 0;  // booth days left with the day clock's time over
        int pauses = 0;        // pauses through the pause button, each resumed
        int arrests = 0;       // scripted arrests pressed
        int errors = 0;        // error lines logged during the run
        bool stalled = false;
        std::string waitingFor;  // what the run waited for when it stalled
        std::string firstError;
        // A scripted run: the ending reached (its type) and the day index it was raised on.
        std::optional<int> ending;
        int endingDay = -1;
    };

    Autoplay() = default;
    Autoplay(const Autoplay&) = default;

    // The run's driver, kept across scenes; `days` casual days, and a stall after `stallSeconds` of real
    // time without a step forward.
    static Autoplay* Begin(int days, double stallSeconds);
    // The run of one story by its script.
    static Autoplay* BeginScript(ChoiceScript script, double stallSeconds);
    const ChoiceScript* Script() const { return _script ? _script.Value().get() : nullptr; }

    bool Finished() const { return _finished; }
    // 0 when every day was played without a stall or an error logged.
    int ExitCode() const;
    const Tally& Result() const { return _tally; }
    void WriteSummary(std::ostream& out) const;

    // A scripted shot at a walker in sight is due (or fired and not yet seen to fell him): the automatic
    // player waits with the call and with the papers of the entrant at the booth.
    bool HoldsTheCall() const;
    // The automatic player reports each entrant it inspects and each verdict it draws.
    void EntrantInspected(const GameObject* entrant);
    void VerdictDrawn(PassportVerificationType verdict);
    // The verdict of a scripted run for the entrant at the booth: the script's, else the one the day's rules
    // call right.
    PassportVerificationType ScriptedVerdict() const;
    void PausedAndResumed() { ++_tally.pauses; }
    // A verdict's mark printed on the passport (a verdict drawn is not stamped until then).
    void VerdictStamped() { ++_verdictsToday; }
    // The script's arrest of the entrant at the booth, when it names him and it is not done yet: its step's
    // name ("arrest person3"), else empty.
    std::string ArrestDue() const;
    // The automatic player's report on that step: pressed, or given up because `missing` never came (an
    // error line naming the step). Either way the step is not tried again today.
    void ArrestPlayed(const std::string& step, bool pressed, const std::string& missing);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    // One look at the screen: presses what moves the run on; false when it waits.
    bool Act();
    bool ActInFirstScene();
    bool ActInGameScene();
    bool ActInRoom();
    bool ActOnStoriesPage();
    // A scripted run's choices at the booth: the chat option of the script (else the first).
    bool ChooseChatOption();
    // The script's shots of the day: for each person named, once he is within reach (the entrant at the
    // booth, or the queue's front walker between two visits, the call held for him), the street view let
    // down for a walker, the gun box opened, the gun taken and the figure pressed, one press a look.
    bool ShootScripted();
    // The figure of that person the gun can hit now, none while he is not within reach; `outside` when he
    // stands in the queue (next but one while a visit goes on, next between visits) or crosses the square.
    // A gunman is within reach only at the booth.
    static GameObject* FigureToShoot(const std::string& person, bool& outside);
    // Whether the day's row of that person number comes to the booth as a figure the gun can hit.
    static bool ShotAtTheBooth(int number);
    // That person is a gunman called in and not yet standing at the booth.
    static bool ComingToTheBooth(const std::string& person);
    // A point of the figure the gun's ray meets first and where no paper lies under the pointer; none when
    // nothing of him stands clear.
    static std::optional<Vector3> ClearAimAt(const GameObject& figure);
    // The paper a press on the middle of the figure would pick up, none when nothing lies there.
    static const Collider2D* PaperUnder(const GameObject& figure);
    // A step whose control has not come within its time: true once, with an error line naming it, and the
    // step is given up; false while it may still come.
    bool GivenUpWaiting(const std::string& step, std::string forWhat);
    // The day's scripted shots not fired when the booth closes are error lines.
    void CheckScriptedShots();
    // So are the day's scripted arrests of persons who never stood at the booth, and a scripted quick-time
    // event on a day that brought no countdown (AutoplaySteps.cpp).
    void CheckScriptedArrestsAndQte();
    // The script's quick-time event: while a countdown task runs (its owner wants his item back before the
    // time is out), with "qte" true its item is carried from the counter onto him once it lies there; with
    // false the countdown is left to run out. An item that does not come to the counter within the step's
    // time is an error line naming it, and the step is skipped.
    bool PlayQte();
    // The script's items handed today: for each person named, once he stands at the booth and his visit's
    // interactions run (the desk free of the automatic player's work), each item of that name dragged from
    // where it lies in the booth (its desk form when open, else its counter form) onto him, as papers are
    // handed back; one carry at a time. An item that is not in the booth within the step's time is an error
    // line and the step is skipped; an item he did not take is an error line.
    bool GiveScripted();
    // The entrant at the booth when he is that person and takes what is handed to him now; else null.
    static GameObject* PersonToGiveTo(const std::string& person);
    // The last item carried for a give step: still in the booth once the carry is over is an error line.
    void CheckLastGive();
    // The day's scripted items not handed when the booth closes are error lines.
    void CheckScriptedGives();
    // A board-game visit: the board carried from the counter onto the desk, then its skip button pressed (the
    // automatic player does not play the game itself).
    bool PlayBoardGame();
    // A shown, interactable button inside the screen that calls this method (a hidden one waits above it).
    bool ClickShownButtonCalling(std::string_view method);
    // The result screen's switches as the script sets them (food, heat and medicine bought by default).
    bool SetResultSwitches();
    // The ending's pages: a scripted run ends there, naming the ending.
    bool ReachEnding();
    // The script's choices of the day being played; none when it takes every default.
    const ChoiceScript::Day* ScriptToday() const;
    // The person at the booth as the script names him ("personN").
    static std::string PersonAtBooth();
    void StartScriptDay();
    bool ClickDialogue();
    static bool PlayingTheSeaBorder();
    bool PlaySeaBorderResult();
    // The war panel over the result, as the script has it: its start, the fight, its continue.
    bool PlayWar(const EndDayWarView& war);
    // The store's items the script buys today, one press a look; false when none is left to press.
    bool BuyScriptedItems();
    // The name a script gives a store item: its data file's ("Grain" for data/economy/store/Grain).
    static std::string StoreItemName(const ResourceAlocItemView& view);
    // A day whose script starts a war must have brought one when its result screen is left.
    void CheckScriptedWar();
    bool ClickScriptedDialogue(DialogueBox& box);
    bool ActOnCalendar();
    // The result screen once its summary is typed: its figures logged and checked; false while it types.
    bool ReadResultScreen();
    // Counts the day played when the night after it leads on, to the next booth or an ending.
    void SectionShown(SectionType section);
    // A shown, interactable button that calls this method (as wired in the scene), clicked for real.
    bool ClickButtonCalling(std::string_view method);
    bool Click(Button& button, std::string what);
    bool Click(const GameObject& target, std::string what);
    bool PressAt(Vector2 screen, std::string what);
    void Moved(std::string what);
    std::string DescribeScreen() const;
    void Finish();
    void CountLogLine(const LogLine& line);

    RunTime<int, 2> _daysToPlay;
    RunTime<double, 300> _stallSeconds;
    RunTime<double> _lastMove;
    RunTime<double> _nextLook;
    static constexpr char kFirstStep[] = "the first scene";
    RunTime<std::string, kFirstStep> _lastStep;
    RunTime<std::string> _screen;
    mutable RunTime<KeptSceneService<ISectionManager>> _sections;  // looked at every frame
    RunTime<std::string> _sceneName;                               // the active scene at the last look
    RunTime<std::optional<SectionType>> _section;
    RunTime<bool> _slept;             // the result screen was left since the last booth opened
    RunTime<int, -1> _storeOpenedOn;  // the day whose allocation store the run opened
    RunTime<int, -1> _warSeenOn;      // the day whose result brought a war
    RunTime<int, -1> _seaResultDay;   // the day of the sea-border result being played
    RunTime<bool> _newGameDue;        // an ending or the last day: the calendar is reset before the next day
    // Today's store items the run could not buy (not offered so often, or not paid for): named once.
    RunTime<std::set<std::string>> _storeGivenUp;
    RunTime<std::set<std::uint32_t>> _entrants;
    RunTime<int> _verdictsToday;
    RunTime<bool> _resultRead;
    // The screens seen on the day being played (day index and days played when the list began).
    RunTime<std::set<std::string>> _screensToday;
    RunTime<int, -1> _screensDay;
    RunTime<int, -1> _screensDaysPlayed;
    RunTime<Tally> _tally;
    RoomBot _room;  // its members start afresh in a copy
    RunTime<bool> _finished;
    RunTime<Log::Sink> _previousSink;
    RunTime<bool> _sinkSet;
    RunTime<std::shared_ptr<const ChoiceScript>> _script;
    // The scripted choices used up today: chat options per person, dialogue answers.
    RunTime<int, -1> _scriptDay;
    RunTime<std::map<std::string, std::size_t>> _chatChoicesMade;
    RunTime<std::size_t> _dialoguesAnswered;
    RunTime<std::optional<std::size_t>> _chatPick;  // the option being pressed at the open choice
    RunTime<bool> _resultSwitchesSet;
    RunTime<std::set<std::string>> _switchesPressed;
    RunTime<int, -1> _boothDay;  // the day of the last booth opened
    // Today's scripted steps done or given up ("shoot person3"), and since when each waits for its control.
    RunTime<std::set<std::string>> _stepsDone;
    RunTime<std::map<std::string, double>> _stepWaitingSince;
    RunTime<std::map<std::string, std::string>> _stepWaitingFor;
    // The quick-time items seen on the counter, by step, and since when.
    RunTime<std::map<std::string, double>> _qteItemSeen;
    // Papers slid off the figure of each of today's shots (a paper that cannot go lower is not pushed on).
    RunTime<std::map<std::string, int>> _papersSlid;
    // The figure the last shot was aimed at, checked at the next look.
    RunTime<Ref<GameObject>> _aimedAt;
    RunTime<std::string> _aimedAtPerson;
    // The item the last give step carried, and the step, checked once the carry is over.
    RunTime<Ref<GameObject>> _givenItem;
    RunTime<std::string> _givenStep;
};

}  // namespace vk
