// The day manager's third role: verdicts, the day's end status and what follows it.

#include "booth/MyGameManager.h"
#include "booth/MyGameManagerHelpers.h"
#include "contracts/IReviewManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "booth/ArrestSystem.h"
#include "booth/BaseEntrantController.h"
#include "contracts/IAdManager.h"
#include "contracts/IBot.h"
#include "contracts/IClock.h"
#include "contracts/ICrossingUIManager.h"
#include "contracts/IDailyRegulationSystem.h"
#include "contracts/IDecideSideEffectController.h"
#include "contracts/IDialogueBox.h"
#include "contracts/IDiscrepancyDeclarationActivator.h"
#include "contracts/IDiscrepancyDetector.h"
#include "contracts/IDocPositionChecker.h"
#include "contracts/IEndlessResultPopup.h"
#include "contracts/IFingerprintSystem.h"
#include "contracts/ILightingSystem.h"
#include "contracts/IOutsideLocationController.h"
#include "contracts/IPlayerAssetManager.h"
#include "contracts/ISectionManager.h"
#include "contracts/IWarningMessageController.h"
#include "contracts/IXRaySystem.h"
#include "core/GameConfig.h"
#include "core/IAnalyticsManager.h"
#include "core/LocalizationSystem.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "core/StringNumberConvertor.h"
#include "engine/base/Log.h"
#include "engine/object/SceneQuery.h"
#include "engine/time/Time.h"
#include "papers/Entrant.h"

namespace vk {

using namespace daymanager;

// ---- Verdicts and day end ----

void MyGameManager::AskForReviewEarlyOnTheFirstDay(int indexBefore) const {
    // Read once the day-end step has moved the index on to 5: the fifth entrant of a first day has left (3,
    // the third, in the casual mode). A day that ends there leaves the index where it was and asks nothing
    // again.
    if (DayNumber() != 0 || _currentEntrantIdx == indexBefore) return;
    // The index has moved by the time this runs, so 5 in the story mode means five entrants are
    // done with. A player's own story under test is left out before any popup or ad is considered.
    const RunningMode mode = RunningMode::Current();
    if (mode.IsPlayerStoryUnderTest()) return;
    if (!mode.IsCasual) {
        if (_currentEntrantIdx != 5) return;
        Log::Info("######## LaunchReviewPopup");
    } else if (_currentEntrantIdx == 3) {
        Log::Info("######## LaunchReviewPopup condition3");
    } else {
        const GameConfig* config = GameConfig::GetInstance();
        // In the casual mode index 3 leads to the review popup, and index 4 leads to an ad
        // instead, in an ad-supported build. Both paths through this branch return, so an ad and a
        // review request do not come from the same exit.
        if (_currentEntrantIdx == 4 && config && config->IsAdSupportedBuild)
            if (IAdManager* ads = FindSceneService<IAdManager>()) ads->TryToShowAd(AdType::BetweenDay);
        return;
    }
    if (IReviewManager* review = FindSceneService<IReviewManager>()) review->LaunchReviewPopup();
}

// Reports the verdict on the entrant who is leaving, so it must run before the index moves. The
// numbers in the event name count from one: day 0 with index 2 gives "day1_person3". The value is
// 1 for an approval and 0 for anything else, including a missing verdict.
void MyGameManager::SendVerdictDesignEvent() const {
    const RunningMode mode = RunningMode::Current();
    if (mode.IsPlayerStoryUnderTest() || IsTestMode() || mode.IsCasual) return;
    IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>();
    if (!analytics) return;
    const ::vk::PassportVerificationData* verdict = _passportVerificationData.Get();
    const bool approved = verdict && verdict->VerificationType == PassportVerificationType::Approved;
    analytics->DesignAnalyticsLogDesignEvent(
        fmt::format("{}_day{}_person{}", MainStoryNameText(_mainStoryName), DayNumber() + 1,
                    _currentEntrantIdx + 1),
        approved ? 1.0f : 0.0f);
}

// Clears the booth after an entrant, judges the verdict, then decides what comes next. Steps that
// need the leaving entrant (the analytics event, the duty money, the warning check, the side
// effects) stand before the part that moves the index. The entrant's object is still alive
// throughout, since its destruction is left to a routine that starts at the end.
void MyGameManager::OnEntrantExited(GameObject* /*sender*/, const EntrantExitedEventData& data) {
    Log::Info("MyGameManager OnEntrantExited");
    const int indexBefore = _currentEntrantIdx;
    SendVerdictDesignEvent();
    if (IDiscrepancyDeclarationActivator* menu =
            _discrepancyMenu ? _discrepancyMenu.Get() : FindSceneService<IDiscrepancyDeclarationActivator>())
        menu->SetCanShow(true);
    if (IDocPositionChecker* checker = FindSceneService<IDocPositionChecker>()) checker->ClearDocs();
    PapersPuted = false;
    for (IDiscrepancyDetector* detector : IDiscrepancyDetector::FindAll()) detector->DeactivateDetector();
    if (IFingerprintSystem* fingerprints = Fingerprints()) fingerprints->Deactivate();
    if (IXRaySystem* body = FindSceneService<IXRaySystem>()) body->Deactivate();
    if (IXRaySystemForChip* chip = FindSceneService<IXRaySystemForChip>()) chip->Deactivate();
    if (ArrestSystem* arrest = _arrestSystem ? _arrestSystem.Get() : ArrestSystem::GetInstance())
        arrest->DeactiveArrestBtn();
    SendOffTheDutyMoney();
    SetWeightLabels("");
    const GameObject* exitedObj = data.EntrantObj.Get();
    const BaseEntrantController* controller =
        exitedObj ? exitedObj->GetComponentInChildren<BaseEntrantController>() : nullptr;
    // Holds the first mistake text, or is empty when the verdict was right or there was nothing to
    // judge. The endless mode uses it to decide whether a first-mistake run is over.
    const std::string mistake = HandleWarningSystem(controller);
    if (controller && controller->IsEntrantWithDocument() && _curEntrantData)
        if (IDecideSideEffectController* parameters = FindSceneService<IDecideSideEffectController>())
            parameters->Affect(*_curEntrantData, controller->VerificationType);
    // An endless run has its own end rules and starts its own routine for the next person, so it
    // must return here. Going on into the loop below would move the index a second time for the
    // same exit.
    if (_isEndlessMode) {
        CheckGameFinishedAtEndlessMode(mistake);
        AskForReviewEarlyOnTheFirstDay(indexBefore);
        return;
    }
    DayEndStatus status = DayEndStatus::NotFinished;
    // Each pass asks for the status and acts on it, which moves the index by one while the day
    // goes on. The loop stops at the first row whose entrant may come in. From index 2, with row 3
    // refused and row 4 allowed, two passes leave the index at 4. The cap of 200 passes keeps
    // conditions that refuse everyone from hanging the game.
    for (int pass = 0; pass < 200; ++pass) {
        status = CheckGameFinished();
        ProcessGameByDayEndStatus(status, 0);
        if (status == DayEndStatus::FinishedWithEric || status == DayEndStatus::FinishedWithEricAndTerrorist)
            break;
        // The event is raised after the status has been acted on, so listeners find _dayEnded
        // already set. The two statuses with a final visitor leave the loop earlier and do not
        // raise it here.
        if (status == DayEndStatus::FinishedWithTerrorist || status == DayEndStatus::FinishedNormally) {
            if (AllEntrantFinishedGameEvent* finished = _allEntrantFinishedGameEvent.Get())
                finished->Raise(&gameObject(), DayNumber());
            break;
        }
        // The index may stand past the last row at this point, so the bounds are tested before the
        // row is read. A row that does not exist counts as inactive.
        const bool activeInTest =
            _curDayContainer &&
            static_cast<std::size_t>(_currentEntrantIdx) < _curDayContainer->List.size() &&
            _curDayContainer->List[static_cast<std::size_t>(_currentEntrantIdx)].IsActiveInTest;
        // Outside the test mode the entrance conditions alone decide. In the test mode the row
        // must also be marked active, otherwise the next pass skips it.
        if (EntrantCanEnter() && (!IsTestMode() || activeInTest)) break;
        if (_currentEntrantIdx > TestRowsLimit()) {
            Log::Info(
                "is test mode and IsActiveInTest is false for new Random Entrant created so break loop "
                "manauly");
            break;
        }
    }
    if (IsTestMode()) {
        IBot* bot = FindSceneService<IBot>();
        if (bot && StillGoing(status) && IsBot()) bot->CallAllPersonsWithBot();
        // The request to call one person is used up here: time returns to normal speed and the
        // flag is cleared, so the next exit does not repeat it.
        if (bot && bot->OnlyNextPersonCalledWithBot()) {
            Time::SetTimeScale(1);
            bot->SetOnlyNextPersonCalledWithBot(false);
        }
    }
    // Started whatever the status is, because the entrant who left has to be removed even when the
    // day is over. The status passed in decides whether another person is called afterwards.
    StartRoutine(IEDestroyEntrantAndCallNextPersonAutomatically(status));
    AskForReviewEarlyOnTheFirstDay(indexBefore);
}

// Moves the duty money of the StraitofKelvora story and does nothing in other stories. A rejection
// sends the money down. Every other case, a missing verdict included, sends it to the player's
// money, using the ship's source country or an empty text when there is no entrant data.
void MyGameManager::SendOffTheDutyMoney() const {
    if (_mainStoryName != MainStoryName::StraitofKelvora) return;
    ICrossingUIManager* ui = FindSceneService<ICrossingUIManager>();
    if (!ui) return;
    const ::vk::PassportVerificationData* verdict = _passportVerificationData.Get();
    if (verdict && verdict->VerificationType == PassportVerificationType::Rejected)
        ui->AnimateKelvoraMoneiesDwon();
    else
        ui->AnimateKelvoraMoneiesToMoneyParam(DayNumber(),
                                              _curEntrantData ? _curEntrantData->ShipCountrySource : "");
}

// Filters out exits with nothing to judge: no controller, an entrant without documents, or a
// VerificationType of -1. These return an empty text, which callers read as no mistake, and they
// are not added to the verification counts.
std::string MyGameManager::HandleWarningSystem(const BaseEntrantController* controller) {
    if (!controller || !controller->IsEntrantWithDocument() || controller->VerificationType == -1) return {};
    return TryDisplayWarning(controller->VerificationType);
}

// The rules are told whether the entrant was approved and answer with a list of mistakes; an empty
// list means the verdict was right. Without a rules system each verdict therefore counts as right.
// The list stays in _mistakeMessages until the next verdict or the next day setup.
std::string MyGameManager::TryDisplayWarning(int verdict) {
    IDailyRegulationSystem* rules = Rules();
    _mistakeMessages = rules ? rules->Check(verdict == static_cast<int>(PassportVerificationType::Approved))
                             : std::vector<std::string>{};
    const bool correct = _mistakeMessages.empty();
    int remaining = 0;
    if (IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>()) {
        // The verdict is counted before the remaining allowance is read, so the number shown in
        // the warning letter already includes this mistake.
        assets->IncreaseVerificationCount(DayNumber(), correct);
        remaining = assets->GetRemainingValidWrongVerification(DayNumber());
    }
    if (!correct) {
        IWarningMessageController* letter = _warningMessageController
                                                ? _warningMessageController.Get()
                                                : FindSceneService<IWarningMessageController>();
        if (letter) letter->DisplayWarning(_mistakeMessages, remaining, _mainStoryName);
    }
    return correct ? std::string() : _mistakeMessages.front();
}

// Tells how the day ends, not whether it has ended; callers must have settled that first. The two
// script flags combine into four results: attack and visitor, attack alone, visitor alone, or a
// normal end.
DayEndStatus MyGameManager::UpdateEndStatus() const {
    if (!_curDayContainer) return DayEndStatus::FinishedNormally;
    if (_curDayContainer->_hasTerroristAttack)
        return _curDayContainer->EricComesInFinal ? DayEndStatus::FinishedWithEricAndTerrorist
                                                  : DayEndStatus::FinishedWithTerrorist;
    return _curDayContainer->EricComesInFinal ? DayEndStatus::FinishedWithEric
                                              : DayEndStatus::FinishedNormally;
}

// Judges the day by the index of the entrant just dealt with, before it moves, and changes nothing
// itself. Without a clock the time counts as not finished, so rules that depend on time cannot end
// the day.
DayEndStatus MyGameManager::CheckGameFinished() const {
    if (!_curDayContainer) return DayEndStatus::FinishedNormally;
    const IClock* clock = FindClock();
    const bool timeFinished = clock && clock->IsTimeFinished();
    Log::Info("CheckGameFinished: rule {}, entrant {}, minimum {}, time {}, finished {}",
              static_cast<int>(_curDayContainer->WorkingTimeType), _currentEntrantIdx,
              _curDayContainer->_indexStartFrom0, clock ? clock->CurTime() : 0.0f, timeFinished);
    switch (_curDayContainer->WorkingTimeType) {
        case WorkingTimeType::Clock:
            if (timeFinished) return UpdateEndStatus();
            break;
        // Both conditions must hold. With _indexStartFrom0 at 4 and the index at 3, the day goes
        // on although the time is up, and OnTimeFinished tells the player about the minimum.
        case WorkingTimeType::AllEntrantsUpToPerson:
            if (_currentEntrantIdx >= _curDayContainer->_indexStartFrom0 && timeFinished)
                return UpdateEndStatus();
            break;
        // The index counts rows, so a row skipped by the entrance conditions also uses up a place
        // in the quota. With a quota of 8 the day ends when index 7 has been dealt with.
        case WorkingTimeType::EntrantCount:
            // Reached or passed: after a final visitor the index stands past the quota.
            if (_currentEntrantIdx + 1 >= _curDayContainer->EntrantCountShouldBeEntering)
                return UpdateEndStatus();
            break;
        default:
            break;
    }
    // With ten rows, index 8 still has a successor and index 9 does not. The size is cast to int
    // before one is subtracted, so an empty list gives -1 rather than a huge unsigned number.
    if (_currentEntrantIdx < static_cast<int>(_curDayContainer->List.size()) - 1)
        return DayEndStatus::NotFinished;
    if (IsTestMode() && !ExtraPeopleActiveInTest()) return UpdateEndStatus();
    return DayEndStatus::NotFinishedButAllEntrantsEntered;
}

// Carries out what CheckGameFinished decided: it moves the index, brings in the final visitor, or
// closes the day. Calling it twice for one exit would skip a row or start the ending twice. The
// delay argument matters for a normal end alone.
void MyGameManager::ProcessGameByDayEndStatus(DayEndStatus status, float finishNormallyDelay) {
    IOutsideLocationController* outside = FindSceneService<IOutsideLocationController>();
    IOutsideLocationWindow* window = FindSceneService<IOutsideLocationWindow>();
    switch (status) {
        case DayEndStatus::FinishedNormally: {
            Time::SetTimeScale(1);
            float delay = finishNormallyDelay;
            if (_curDayContainer && _curDayContainer->WorkingTimeType == WorkingTimeType::EntrantCount) {
                // On a quota day the script's own waiting time replaces the delay passed in. The
                // closing sound and the walk back outside are started here as well, because no
                // clock runs out to mark the end of such a day.
                delay = static_cast<float>(_curDayContainer->EntrantCountWaitingTimeAtFinal);
                if (window) window->ShowOutsideLocation();
                if (IClock* clock = FindClock()) clock->PlayFinishSound();
                if (outside && !outside->EntrantsReturning()) outside->ReturnEntrant();
            }
            // Set at once, although the result section opens after the delay, so the day already
            // counts as ended while the wait runs.
            _dayEnded = true;
            StartRoutine(ChangeSectionRoutine(delay));
            break;
        }
        case DayEndStatus::NotFinished:
            ++_currentEntrantIdx;
            break;
        case DayEndStatus::NotFinishedButAllEntrantsEntered:
            // The index now points one past the last row, and AddNewEntrant is asked for a further
            // person. With ten rows the index goes from 9 to 10.
            ++_currentEntrantIdx;
            AddNewEntrant(IsTestMode() && ExtraPeopleActiveInTest(), true);
            break;
        case DayEndStatus::FinishedWithEric:
        case DayEndStatus::FinishedWithEricAndTerrorist:
            Log::Info("FinishedWithEricAndTerrorist, _ericCamesAtFinal: {}", _ericCamesAtFinal);
            // This status comes up twice in a day. The first time the flag is still false, so the
            // visitor is sent for and the day stays open. After his visit the same status returns
            // with the flag true, and the day ends with the attack or by going straight to the
            // result section.
            if (_ericCamesAtFinal) {
                if (status == DayEndStatus::FinishedWithEricAndTerrorist) {
                    ProcessGameByDayEndStatus(DayEndStatus::FinishedWithTerrorist, 0);
                } else {
                    Time::SetTimeScale(1);
                    _dayEnded = true;
                    if (ISectionManager* sections = FindSceneService<ISectionManager>())
                        sections->ChangeSection(SectionType::ResultSection);
                }
            } else {
                ++_currentEntrantIdx;
                ComeEricToOffice();
            }
            break;
        case DayEndStatus::FinishedWithTerrorist:
            Time::SetTimeScale(1);
            _dayEnded = true;
            // The attack shakes the booth: its lamps flicker until the day is over.
            if (ILightingSystem* lights = FindSceneService<ILightingSystem>()) lights->Blink();
            if (outside)
                outside->StartTerroristAttack();
            else
                StartRoutine(ChangeSectionRoutine(0));  // no outside view to play the attack: the day ends
            break;
    }
}

Routine MyGameManager::ChangeSectionRoutine(float delay) {
    co_await WaitSeconds(delay);
    if (ISectionManager* sections = FindSceneService<ISectionManager>())
        sections->ChangeSection(SectionType::ResultSection);
}

// Waits so that the exit event is finished before the entrant it concerns is destroyed, and gives
// the scene two more frames before anyone new is set up.
Routine MyGameManager::IEDestroyEntrantAndCallNextPersonAutomatically(DayEndStatus endStatus) {
    co_await WaitFor::Frames(2);
    DestroyCurrentEntrant();
    co_await WaitFor::Frames(2);
    // One flag set without the other means the final visitor has been announced but not yet set
    // up. He takes precedence over the normal call and comes even when automatic calling is
    // switched off.
    if (_ericCamesAtFinal && !_ericCameToOffice) {
        InitEricAsNextEntrantAndCallHim();
        co_return;
    }
    const IDiscrepancyDeclarationActivator* menu =
        _discrepancyMenu ? _discrepancyMenu.Get() : FindSceneService<IDiscrepancyDeclarationActivator>();
    const bool automatic = !menu || menu->IsNextPersonAutomatically();
    if (automatic && StillGoing(endStatus)) CallNextEntrant(true);
}

// Closes the day when the time runs out at an empty booth, since no exit will follow to do it. If
// someone is at the booth, nothing ends here: that person's exit runs the same check with the
// clock finished.
void MyGameManager::OnTimeFinished() {
    if (ShouldEntrantReturnAfterFinishingTime() && !CurrentEntrantAtOffice) {
        // Endless timed run with nobody at the booth: the run's result, as an exit after the time shows it.
        if (_isEndlessMode && _endlessType == EndlessType::LimitedTime) {
            CheckGameFinishedAtEndlessMode("");
            return;
        }
        const DayEndStatus status = CheckGameFinished();
        if (status == DayEndStatus::FinishedNormally) {
            if (IOutsideLocationWindow* window = FindSceneService<IOutsideLocationWindow>())
                window->ShowOutsideLocation();
            ProcessGameByDayEndStatus(DayEndStatus::FinishedNormally, 6.5f);
        } else {
            // No exit routine is running in this case, so the visitor has to be set up directly
            // after being announced. On the exit path the routine does that instead.
            ProcessGameByDayEndStatus(status, 0);
            if (status == DayEndStatus::FinishedWithEric ||
                status == DayEndStatus::FinishedWithEricAndTerrorist)
                InitEricAsNextEntrantAndCallHim();
        }
    }
    // The time is up but the minimum has not been reached, so the player is told why the day
    // continues. With a minimum of 6 and the index at 3 the label reads "min: 6" in its
    // untranslated form.
    if (_curDayContainer && _curDayContainer->WorkingTimeType == WorkingTimeType::AllEntrantsUpToPerson &&
        _currentEntrantIdx < _curDayContainer->_indexStartFrom0) {
        const std::string minimum = std::to_string(_curDayContainer->_indexStartFrom0);
        if (GameObject* notice = _minPresonObj.Get()) notice->SetActive(true);
        if (TextLabel* text = _minPresonText.Get()) {
            LocalizationSystem* texts = LocalizationSystem::GetInstance();
            const std::string label = texts ? texts->GetTextByKey("UI/min") : "min";
            text->SetLabelText(StringNumberConvertor::ConvertToNativeLanguage(label + ": " + minimum));
        }
        if (IDialogueBox* box = FindSceneService<IDialogueBox>())
            box->ShowAlert("UI/ALERT", "UI/dialogue_box/min_person");
    }
}

// Announces the final visitor and starts the return outside, without touching the day's list. His
// row is added later by InitEricAsNextEntrantAndCallHim. The returning check avoids giving the
// outside view the same order twice.
void MyGameManager::ComeEricToOffice() {
    Log::Info("ComeEricToOffice");
    if (IOutsideLocationWindow* window = FindSceneService<IOutsideLocationWindow>())
        window->ShowOutsideLocation();
    _ericCamesAtFinal = true;
    if (IOutsideLocationController* outside = FindSceneService<IOutsideLocationController>();
        outside && !outside->EntrantsReturning())
        outside->ReturnEntrant();
}

void MyGameManager::InitEricAsNextEntrantAndCallHim() {
    Log::Info("InitEricAsNextEntrant And CallHim");
    if (!_curDayContainer) return;
    if (IOutsideLocationController* outside = FindSceneService<IOutsideLocationController>()) {
        outside->StopWalkingEric();
        outside->EricWalkToOffice();
    }
    // The previous entrant's verdict must be gone before the visitor is set up, or it could be
    // read as a verdict on him.
    ResetPassportVerification();
    // Set before any of the early exits below, so the exit routine does not set him up a second
    // time.
    _ericCameToOffice = true;
    _curDayContainer->List.push_back(_curDayContainer->Eric);
    // The visitor is the row just appended, whatever row the day had reached.
    _currentEntrantIdx = static_cast<int>(_curDayContainer->List.size()) - 1;
    // He is not allowed in, so the day has to end without his visit. The status is changed to its
    // form without a visitor, which leads to the normal closing or the attack.
    if ((IsTestMode() && !_curDayContainer->Eric.IsActiveInTest) || !EntrantCanEnter()) {
        DayEndStatus status = CheckGameFinished();
        if (status == DayEndStatus::FinishedWithEric) status = DayEndStatus::FinishedNormally;
        if (status == DayEndStatus::FinishedWithEricAndTerrorist)
            status = DayEndStatus::FinishedWithTerrorist;
        ProcessGameByDayEndStatus(status, 0);
        return;
    }
    if (!BuildEntrant()) {
        // He could not be set up: the day ends as it would after his visit.
        ProcessGameByDayEndStatus(UpdateEndStatus() == DayEndStatus::FinishedWithEricAndTerrorist
                                      ? DayEndStatus::FinishedWithTerrorist
                                      : DayEndStatus::FinishedNormally,
                                  0);
    }
}

// Decides whether an endless run ends or goes on. A mistake ends a FirstMistake run and no other
// type; a LimitedTime run goes on after mistakes until the clock has finished. In the remaining
// cases the next person is prepared.
void MyGameManager::CheckGameFinishedAtEndlessMode(const std::string& mistakeStr) {
    IEndlessResultPopup* popup = FindSceneService<IEndlessResultPopup>();
    if (mistakeStr.empty() || _endlessType != EndlessType::FirstMistake) {
        const IClock* clock = FindClock();
        if (_endlessType == EndlessType::LimitedTime && clock && clock->IsTimeFinished()) {
            Log::Info("-------------------- endless: Time finished --------------------");
            int correct = 0, total = 0;
            if (const IPlayerAssetManager* assets = FindSceneService<IPlayerAssetManager>()) {
                // A negative day would turn into a huge number when cast to an unsigned type, so
                // it is raised to 0 first. A day without an entry in a count list leaves that
                // count at 0.
                const auto day = static_cast<std::size_t>(std::max(0, DayNumber()));
                if (day < assets->CorrectVerificationCount().size())
                    correct = assets->CorrectVerificationCount()[day];
                if (day < assets->TotalVerificationCount().size())
                    total = assets->TotalVerificationCount()[day];
            }
            _dayEnded = true;
            // The second number is the count of wrong verdicts: 12 in total with 9 correct gives
            // 3.
            if (popup) popup->ShowTimedResultPopup(correct, total - correct, _subEndlessType);
            return;
        }
        ++_currentEntrantIdx;
        // The script is extended as the run goes past it. With ten rows, reaching index 10 asks
        // for one more entrant, so the run does not end for lack of rows.
        if (_curDayContainer && _currentEntrantIdx >= static_cast<int>(_curDayContainer->List.size()))
            AddNewEntrant(true, false);
        if (IsTestMode()) {
            IBot* bot = FindSceneService<IBot>();
            if (bot && IsBot()) bot->CallAllPersonsWithBot();
            if (bot && bot->OnlyNextPersonCalledWithBot()) {
                Time::SetTimeScale(1);
                bot->SetOnlyNextPersonCalledWithBot(false);
            }
        }
        StartRoutine(IEDestroyEntrantAndCallNextPersonAutomatically(DayEndStatus::NotFinished));
        return;
    }
    Log::Info("-------------------- endless: playerHasMistake --------------------");
    // The index has not moved on this path. Counting from zero, it equals the number of entrants
    // before the one judged wrongly: a mistake at index 7 passes 7 to the popup.
    _dayEnded = true;
    if (popup) popup->ShowFirstMistakeResultPopup(_currentEntrantIdx, mistakeStr, _subEndlessType);
}

// The clock is finished first because a LimitedTime run ignores the text and looks at the clock. A
// FirstMistake run ends because the text is not empty, and that text reaches its popup as the
// mistake.
void MyGameManager::ForceFinishGameAtEndlessMode() {
    if (IClock* clock = FindClock()) clock->TimeFinished();
    CheckGameFinishedAtEndlessMode("force finish");
}

void MyGameManager::ShowBlood() {
    for (const Ref<GameObject>& blood : _bloodList)
        if (GameObject* go = blood.Get()) go->SetActive(true);
}

// The entrant number is passed counting from one, while the day is passed as it is stored.
void MyGameManager::SupportIconClickedInsidePlayingGame() const {
    if (IReviewManager* review = FindSceneService<IReviewManager>())
        review->OpenEmailSupport(DayNumber(), _currentEntrantIdx + 1);
}

// Also runs when the manager is disabled, so there may be no entrant to destroy. Clearing
// CurrentEntrantAtOffice matters to OnTimeFinished, which closes the day itself when the booth is
// empty.
void MyGameManager::DestroyCurrentEntrant() {
    Log::Info("DestroyCurrentEntrant 1");
    if (GameObject* entrant = _currentEntrantObj.Get()) Object::DestroyImmediate(entrant);
    _currentEntrantObj.Reset();
    CurrentEntrantAtOffice = false;
    Log::Info("DestroyCurrentEntrant 2");
}

}  // namespace vk
