#pragma once
// The automatic test player of the booth (test mode with the automatic-player switch): it calls the day's
// entrants in turn, goes through each one's papers, declares his discrepancies, stamps a verdict drawn at
// random and hands the papers back, at an adjustable game speed. Every action is a real click or drag of
// BotPointer.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/IBot.h"
#include "core/BaseSingleton.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Reflectable.h"
#include "engine/time/Routine.h"
#include "papers/DiscrepancyType.h"

namespace vk {

class Button;
class DocumentController;
class Entrant;
class EntrantVerificationInteraction;
class MyGameManager;
class PassportVerificationData;
class Stamp;
enum class PassportVerificationType : int;

class Bot : public BaseSingleton<Bot>, public IBot {
    VK_REFLECTABLE;

public:
    struct DiscrepancyButtonData {
        DiscrepancyType Discrepancy = DiscrepancyType::None;
        Ref<GameObject> Button;
    };
    struct TrivialDiscrepancyButtonData {
        TrivialDiscrepancyType TrivialDiscrepancy = TrivialDiscrepancyType::None;
        Ref<GameObject> Button;
    };

    float TimeScale() const { return _timeScale; }

    void CallAllPersonsWithBot() override;
    void CheckPressStampGiveBacDocs(GameObject* currentEntrantObj,
                                    PassportVerificationData* passportVerificationData) override;
    bool OnlyNextPersonCalledWithBot() const override { return _onlyNextPersonCalledWithBot; }
    void SetOnlyNextPersonCalledWithBot(bool running) override { _onlyNextPersonCalledWithBot = running; }
    bool ApproveNextPerson() const override { return _approveNextPerson; }

    void CallOnlyNextPersonWithBot(bool approveNextPerson);
    // Approved or denied with equal chance, written into the verdict.
    PassportVerificationType ChooseVerificationType(PassportVerificationData& passportVerificationData);
    std::vector<GameObject*> GetDiscrepancyButton(DiscrepancyType discrepancyType) const;
    std::vector<GameObject*> GetTrivialDiscrepancyButton(TrivialDiscrepancyType trivialDiscrepancy) const;

    // The two primitives. A click moves the pointer onto the target and clicks it, then waits the delay of
    // game time; a drag presses on the object and moves it to the point over _dragFramCount frames.
    Routine MoveCursorAndClick(Ref<GameObject> target, float delayAfterClick);
    // The paper is taken where a press reaches it (papers over it are moved aside first).
    Routine DragToPoint(Ref<GameObject> item, Vector3 destWorldPoint);
    // A desk item carried as a run asks (a board game onto the desk): one carry at a time; false while the
    // last one is still under way.
    bool CarryItem(Ref<GameObject> item, Vector3 destWorldPoint);
    bool Carrying() const { return _carry.IsRunning(); }
    // The inspection of an entrant's papers is under way (the desk is the bot's until it ends).
    bool InspectionRunning() const { return _inspection.IsRunning(); }
    // The call or the inspection waits for a shot the run is to fire (the desk is free for the gun).
    bool HeldForAShot() const { return _heldForAShot; }
    // The arrow that lets the street view down over the booth.
    GameObject* StreetViewOpenArrow() const { return _streetViewOpenArrow.Get(); }
    // A free spot on the desk, where an item laid down opens.
    Vector3 DeskPoint() const;
    // Where the entrant takes what is handed to him: his hand-over collider, else the wired point.
    Vector3 HandOverPoint(const GameObject* entrant) const;

protected:
    void OnEnable() override;

    // The last inspection's findings.
    bool HasDocument() const { return _hasDocument; }
    bool HasPassport() const { return _hasPassport; }

private:
    Routine IECallAllPersons();
    // The first lesson of a day that has lessons: the letter touched when its step asks for it.
    Routine IEFollowTheLetterLesson();
    Routine IEInspection();
    // Waits while the run holds the booth for a scripted shot at a walker.
    Routine IEHoldForTheRunsShot();
    Routine IEPassportUnderStamp(Stamp* stamp);
    // A tool's lesson running with the passport on the desk (the fingerprint day's, the body scanner's): its
    // button pressed, as the lesson asks of a player, before the verdict is chosen.
    Routine IEFollowTheToolLesson();
    Routine IETrivialCheck();
    Routine IEDiscrepancyCheck();
    // A weapon under the clothes: the body scanner's button pressed and its picture awaited, as a player
    // does before the weapon can be declared.
    Routine IEScanBody();
    Routine IEStampAndHandBack();
    // A scripted arrest of the entrant at the booth (BotArrest.cpp): once his discrepancy is declared, the
    // arrest button awaited as it slides in and pressed, then his escort out awaited; _arrestPressed tells
    // the inspection that no verdict follows. A button that never comes is the run's error line, and the
    // inspection goes on to its verdict.
    Routine IEScriptedArrest();
    static Button* ArrestButton();
    // Once a day, with the passport under the bar: the pause button, then Resume; the booth must be as it
    // was.
    Routine IEPauseAndResume();
    // The street view let down (or drawn up) with its arrow, as a player does to look at the queue.
    Routine IESetStreetView(bool down);
    // Whether the verdict paper shown has a place for the stamp's mark.
    bool HasStampPlace() const;
    // The mark the verdict press printed on the passport, checked against the verdict drawn.
    bool MarkPrinted(const Stamp& stamp, PassportVerificationType verdict) const;
    void ExpectPrintedMark(const Stamp& stamp, PassportVerificationType verdict) const;
    // The entrant's lines in the booth's transcript so far; a declaration must add one.
    static int EntrantLinesSaid();
    Routine IEExpectReply(int entrantLinesBefore, std::string declared);
    // A declaration through the microphone's panel with the buttons found, and its reply awaited.
    Routine IEDeclare(std::function<std::vector<GameObject*>()> findButtons, std::string declared);
    // The passport slid so that its stamp place lies under the open bar's mark of that verdict.
    Routine IELineUpUnderMark(Ref<Stamp> stamp, bool approved);
    // Waits while a dialog is open over the booth (the entrant's request), at most 30 s of game time.
    Routine IEWaitForDialogueClosed();
    // The declaration buttons for a kind: the wired ones, else the live buttons of the panel that declare it
    // rightly for the entrant at the booth.
    std::vector<GameObject*> DiscrepancyButtons(DiscrepancyType kind) const;
    std::vector<GameObject*> TrivialDiscrepancyButtons(TrivialDiscrepancyType kind) const;
    static GameObject* VisibleForm(const Ref<GameObject>& onDesk, const Ref<GameObject>& inChecking);
    // Where handed-back papers go: the entrant's hand-over collider, else the wired point.
    Vector3 GiveDocPoint() const;
    const Entrant* CurrentEntrant() const;
    // A point of the paper where a press picks it, none when others cover it whole.
    std::optional<Vector3> GrabPoint(GameObject& paper) const;
    Vector3 AsidePoint(Vector3 awayFrom) const;
    Routine DragBetween(Vector3 fromWorld, Vector3 toWorld);
    static constexpr int kMaxPapersMovedAside = 12;

    Ref<MyGameManager> _myGameManager;
    Ref<Stamp> _stamp;
    float _timeScale = 1;
    int _dragFramCount = 5;
    std::vector<DiscrepancyButtonData> _discrepancyButtonDataList;
    std::vector<TrivialDiscrepancyButtonData> _trivialDiscrepancyButtonDataList;
    Ref<GameObject> _microphone;
    Ref<GameObject> _nextButton;
    Ref<GameObject> _missingPassportButton;
    Ref<GameObject> _stampOpenClosePoint;
    Ref<GameObject> _stampApprovePoint;
    Ref<GameObject> _stampDenyPoint;
    Ref<GameObject> _giveDocPoint;
    Ref<GameObject> _pauseButton;
    Ref<GameObject> _resumeButton;
    Ref<GameObject> _streetViewOpenArrow;
    Ref<GameObject> _streetViewCloseArrow;
    Ref<GameObject> _regulationLetterButton;

    bool _onlyNextPersonCalledWithBot = false;
    bool _approveNextPerson = false;
    Ref<GameObject> _currentEntrantObj;
    Ref<PassportVerificationData> _passportVerificationData;
    Ref<EntrantVerificationInteraction> _entrantVerificationInteraction;
    Ref<DocumentController> _docController;
    Ref<GameObject> _passportOnDesk, _passportInChecking;
    bool _hasDocument = false;
    bool _hasPassport = false;
    RoutineHandle _inspection;
    bool _heldForAShot = false;
    RoutineHandle _carry;
    // The day's count, for the pause once a day and the street view on every second entrant.
    bool _pausedToday = false;
    bool _lessonFollowed = false;
    int _inspectedToday = 0;
    bool _arrestPressed = false;
};

}  // namespace vk
