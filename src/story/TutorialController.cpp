/*
 * Runs a day's tutorial as one coroutine that builds, starts and waits for one step component at a
 * time. OnEnable copies the chain list that fits the running mode, and both the day queries and
 * the coroutine read that copy. For each entry the controller may swap the step kind to suit the
 * letter, looks up the scene's highlight record, shows its instruction, then adds, initialises and
 * starts the step. SkipTutorial does not stop the coroutine: it raises _skipTutorial and finishes
 * the current step, after which the coroutine leaves its loop and does the usual cleanup.
 */
#include "story/TutorialController.h"

#include <algorithm>

#include "core/IAnalyticsManager.h"
#include "core/RunningMode.h"
#include "core/SceneService.h"
#include "desk/CrossingUIManager.h"
#include "desk/DiscrepancyDeclarationActivator.h"
#include "desk/RegulationPaper.h"
#include "engine/base/Log.h"
#include "engine/reflect/EnumRegistry.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/time/Time.h"
#include "story/ArrestButtonTutorial.h"
#include "story/DiscrepancyButtonTutorial.h"
#include "story/DragDocToTheEntrantTutorial.h"
#include "story/DragDocumentToTheRightTutorial.h"
#include "story/FingerPrintButtonTutorial.h"
#include "story/MicrophoneTutorial.h"
#include "story/NextPersonButtonTutorial.h"
#include "story/OpenStampTutorial.h"
#include "story/PressAnyStampButtonTutorial.h"
#include "story/RefBookTutorial.h"
#include "story/RegulationPaperTutorial.h"
#include "story/ScanButtonTutorial.h"

namespace vk {

VK_TYPE(DayTutorial, DayTutorial, Day, ChainTutorialDataList);
VK_TYPE(StoryDayTutorials, StoryDayTutorials, MainStoryName, List);
// Run-time state such as _tutorialList, _curTutorial and the skip and running flags is not listed
// here; OnEnable and the chain routine set it.
VK_TYPE(TutorialController, Component, _casualDayTutorialList, _storyDayTutorialsList, _tutorialObjectsList,
        _dayNumber, _dailyLetter, _refbook, _dailyLetterTutorialPoint, _refbookTutorialPoint,
        _documentOnSmallDeskPoint, _documentOnLargDeskPoint, _room, _tutorialRightTargetPoint,
        _tutorialLeftTargetPoint, _entrantPoint, _handCursorTemplate, _stampApproveButtonTutorialParent,
        _fadingStampApproveButtonTutorialSRList, _stampDenyButtonTutorialParent,
        _fadingStampDenyButtonTutorialSRList, _uITutrialButtonParentTemplate,
        _otherColumnUITutrialButtonParentTemplate, CommonObjects, _instructionPanel, _instructionText);
VK_METHODS(TutorialController, SkipTutorial, StartTutorialAtTheBeginningOfTheDay);

namespace {

// Does nothing when there is no crossing UI, so callers need no check of their own.
void ShowSkipTutorialButton(bool shown) {
    CrossingUIManager* controls = CrossingUIManager::GetInstance();
    if (!controls) return;
    if (shown)
        controls->ShowSkipTutorialBtn();
    else
        controls->HideSkipTutorialBtn();
}

void HideHintButton() {
    if (CrossingUIManager* controls = CrossingUIManager::GetInstance()) controls->HideHintBtn();
}

// A missing point yields a default Vector3, so the letter and reference book steps can still be
// initialised.
Vector3 PositionOf(const Ref<Transform>& point) {
    return point ? point->position() : Vector3{};
}

}  // namespace

// Picks the chain list and resets the state of the last run. Casual mode is tested first, then any
// mode that is not endless looks for its story. An endless run, a player story under test, missing
// scene data or a story without an entry leaves the list empty, and an empty list makes every day
// query answer "no tutorial".
void TutorialController::OnEnable() {
    const RunningMode mode = RunningMode::Current();
    _mainStoryName = mode.StoryName;
    _isCasual = mode.IsCasual;
    _isTestingYourStory = mode.IsPlayerStoryUnderTest();
    _tutorialList.clear();
    if (!mode.HasSceneData) Log::Warning("[Tutorial] no scene data: no tutorial chain for this day");
    if (mode.HasSceneData && !_isTestingYourStory) {
        if (_isCasual) {
            _tutorialList = _casualDayTutorialList;
        } else if (!mode.IsEndless()) {
            auto it =
                std::find_if(_storyDayTutorialsList.begin(), _storyDayTutorialsList.end(),
                             [&](const StoryDayTutorials& s) { return s.MainStoryName == _mainStoryName; });
            if (it != _storyDayTutorialsList.end()) _tutorialList = it->List;
        }
    }
    _skipTutorial = false;
    _chainRunning = false;
    _curTutorial = nullptr;
    _hasCurTutorialData = false;
    // Hides the shared overlays and each highlight parent, so that nothing left active in the
    // scene shows before a step asks for it.
    CommonObjects.DeactiveAllOpacitied();
    for (const TutorialObjects& objects : _tutorialObjectsList)
        if (GameObject* parent = objects.TutorialParent.Get()) parent->SetActive(false);
    HideInstruction();
    ShowSkipTutorialButton(false);
}

// The step is finished before it is destroyed, so its FinishTutorial runs while the component
// still exists.
void TutorialController::OnDisable() {
    _chainRunning = false;
    HideInstruction();
    if (Tutorial* step = _curTutorial.Get()) {
        step->FinishTutorial();
        Object::Destroy(step);
    }
}

ITutorial* TutorialController::CurTutorial() const {
    return _curTutorial.Get();
}

// The result points into _tutorialList and holds only until OnEnable refills that list. If a day
// is listed twice, the first entry wins.
const DayTutorial* TutorialController::FindDayTutorial(int day) const {
    auto it = std::find_if(_tutorialList.begin(), _tutorialList.end(),
                           [&](const DayTutorial& d) { return d.Day == day; });
    return it == _tutorialList.end() ? nullptr : &*it;
}

// Looks at the kinds as the chain lists them, before FitToTheDesk. With a one-page letter, a chain
// holding RegulationPaper still answers true for RegulationPaper, although the step that runs is
// RegulationPaper1PageCasual.
bool TutorialController::HasTutorial(TutorialType type, int day) const {
    const DayTutorial* entry = FindDayTutorial(day);
    if (!entry) return false;
    return std::any_of(entry->ChainTutorialDataList.begin(), entry->ChainTutorialDataList.end(),
                       [&](const TutorialData& d) { return d.TutorialType == type; });
}

bool TutorialController::HasAnyTutorial(int day) const {
    const DayTutorial* entry = FindDayTutorial(day);
    return entry && !entry->ChainTutorialDataList.empty();
}

void TutorialController::StartTutorialAtTheBeginningOfTheDay() {
    if (_isTestingYourStory) return;
    StartRoutine(IEStartTutorial());
}

// A day without an entry ends here quietly, with no started or finished event. An entry with an
// empty chain does send both, since the loop below breaks at once and the cleanup still runs.
Routine TutorialController::IEStartTutorial() {
    co_await WaitSeconds(1);
    const DayTutorial* entry = FindDayTutorial(Day());
    if (!entry) {
        _skipTutorial = false;
        ShowSkipTutorialButton(false);
        co_return;
    }
    // The chain is copied: the designer's list may not change under a running chain.
    const std::vector<TutorialData> chain = entry->ChainTutorialDataList;
    _chainRunning = true;
    ShowSkipTutorialButton(true);
    HideHintButton();
    SendTutorialEvent("_tutorial_started", false);
    if (auto* panel = DiscrepancyDeclarationActivator::GetInstance(); panel && panel->DiscrepancyMenuIsOpen())
        panel->Hide();
    // The skip flag is checked before each step, so a skip raised during the waits below ends the
    // chain at the next pass.
    for (std::size_t i = 0;; ++i) {
        if (i >= chain.size() || _skipTutorial) break;
        Log::Info("tutorialType: {}", EnumName(chain[i].TutorialType));
        // _curTutorial changes only once the step has been built and started. Code that runs
        // inside Init or StartTutorial therefore still gets the previous value from CurTutorial,
        // while CurTutorialData already describes the new step.
        _curTutorial = InitAndStartTutorial(chain[i]);
        if (!_curTutorial) {
            // A step that cannot be built would hold the chain for good: the day goes on without it.
            Log::Error("[Tutorial] step {} of day {} could not start; the chain goes on", i, Day());
            continue;
        }
        // A finished step is destroyed at the end of its frame, so a vanished one counts as finished.
        co_await WaitUntil([this] {
            Tutorial* step = _curTutorial.Get();
            return !step || step->TutorialState() == TutorialStatus::Finished;
        });
        Log::Info("tutorial finished");
        // Pauses for about two frames, for example 0.033 s at 60 frames a second, before the next
        // step is added.
        co_await WaitSeconds(2 * Time::DeltaTime());
    }
    // Reached both at the natural end and after a skip. Clearing the skip flag matters for the
    // next chain, which would otherwise break before its first step.
    _curTutorial = nullptr;
    _hasCurTutorialData = false;
    _chainRunning = false;
    HideInstruction();
    SendTutorialEvent("_tutorial_finished", false);
    _skipTutorial = false;
    ShowSkipTutorialButton(false);
}

// Returns a copy. When the scene has no record for the kind, the result carries only the kind; its
// empty InstructionKey makes ShowInstruction hide the panel.
TutorialObjects TutorialController::ObjectsOf(TutorialType type) const {
    auto it = std::find_if(_tutorialObjectsList.begin(), _tutorialObjectsList.end(),
                           [&](const TutorialObjects& o) { return o.TutorialType == type; });
    if (it != _tutorialObjectsList.end()) return *it;
    // The kind decides only whether the gap is logged as an error; the empty record returned is
    // the same for all.
    switch (type) {
        case TutorialType::NextPersonButton:
        case TutorialType::DragDocToTheEntrant:
        case TutorialType::DiscrepancyButton:
            break;  // these steps bring their own highlight
        default:
            Log::Error("[Tutorial] the scene has no highlight objects for {} steps; nothing pulses",
                       EnumName(type));
    }
    TutorialObjects none;
    none.TutorialType = type;
    return none;
}

// Swaps the kind of a RegulationPaper step and keeps the rest of its data. A letter with 2 pages
// keeps the step, one with 1 or 0 pages gets RegulationPaper1PageCasual, in story mode too. If no
// letter can be found, the step stays as it was asked.
TutorialData TutorialController::FitToTheDesk(const TutorialData& data) const {
    TutorialData fitted = data;
    if (data.TutorialType != TutorialType::RegulationPaper) return fitted;
    GameObject* letterObj = _dailyLetter.Get();
    const RegulationPaper* letter = letterObj ? letterObj->GetComponent<RegulationPaper>() : nullptr;
    // The wired desk form is preferred; the RegulationPaper instance serves when that reference is
    // empty or lacks the component.
    if (!letter) letter = RegulationPaper::GetInstance();
    if (letter && letter->PageCount() <= 1) {
        Log::Info("[Tutorial] the letter has one page: its step waits for a tap on it");
        fitted.TutorialType = TutorialType::RegulationPaper1PageCasual;
    }
    return fitted;
}

// Tests activeInHierarchy, so a panel hidden through one of its parents also counts as showing no
// instruction.
const TextView* TutorialController::Instruction() const {
    const GameObject* panel = _instructionPanel.Get();
    return panel && panel->activeInHierarchy() ? _instructionText.Get() : nullptr;
}

// Without a key the panel is hidden instead of left alone, so the previous step's text cannot stay
// up during this one.
void TutorialController::ShowInstruction(const TutorialObjects& record) {
    GameObject* panel = _instructionPanel.Get();
    TextView* text = _instructionText.Get();
    if (!panel || !text || record.InstructionKey.empty()) {
        HideInstruction();
        return;
    }
    // The key is set with MainStoryName::Casual whatever story is running.
    text->SetKey(record.InstructionKey, MainStoryName::Casual);
    panel->SetActive(true);
}

void TutorialController::HideInstruction() {
    if (GameObject* panel = _instructionPanel.Get()) panel->SetActive(false);
}

// Dispatches on the fitted kind, not the one asked for. AddStep hands over the common overlays
// before Init, and StartTutorial runs only after Init, so a step starts with its scene references
// in place. Supporting a new kind needs a case here, and a record in the scene's list if it should
// pulse or show an instruction.
Tutorial* TutorialController::InitAndStartTutorial(const TutorialData& asked) {
    const TutorialData data = FitToTheDesk(asked);
    _startedTutorialType = data.TutorialType;
    // Stored before the step is built, so code that asks for the current data during Init sees
    // this step's entry.
    _curTutorialData = data;
    _hasCurTutorialData = true;
    const TutorialObjects record = ObjectsOf(data.TutorialType);
    ShowInstruction(record);
    Tutorial* step = nullptr;
    switch (data.TutorialType) {
        case TutorialType::RegulationPaper:
            step = AddStep<RegulationPaperTutorial>(
                [&](auto& s) { s.Init(record, _dailyLetter.Get(), PositionOf(_dailyLetterTutorialPoint)); });
            break;
        case TutorialType::RegulationPaper1PageCasual:
            step = AddStep<RegulationPaper1PageCasual>(
                [&](auto& s) { s.Init(record, _dailyLetter.Get(), PositionOf(_dailyLetterTutorialPoint)); });
            break;
        case TutorialType::TouchMicrophone:
            step = AddStep<MicrophoneTutorial>([&](auto& s) { s.Init(record); });
            break;
        // The drag steps also take the chain entry itself, and get both the counter and the desk
        // parent of the document forms.
        case TutorialType::DragDocToTheRight:
            step = AddStep<DragDocumentToTheRightTutorial>([&](auto& s) {
                s.Init(data, record, DragDirection::Right, _documentOnSmallDeskPoint.Get(),
                       _documentOnLargDeskPoint.Get(), _handCursorTemplate.Get(), _room.Get(),
                       _tutorialRightTargetPoint.Get());
            });
            break;
        case TutorialType::OpenStamp:
            step = AddStep<OpenStampTutorial>([&](auto& s) { s.Init(record); });
            break;
        case TutorialType::PressAnyStampButton:
            step = AddStep<PressAnyStampButtonTutorial>([&](auto& s) {
                s.Init(record, _documentOnLargDeskPoint.Get(), _stampApproveButtonTutorialParent.Get(),
                       _fadingStampApproveButtonTutorialSRList, _stampDenyButtonTutorialParent.Get(),
                       _fadingStampDenyButtonTutorialSRList);
            });
            break;
        // This step and DiscrepancyButton are not handed the record. A record in the scene still
        // matters for them, because ShowInstruction has already taken its key.
        case TutorialType::DragDocToTheEntrant:
            step = AddStep<DragDocToTheEntrantTutorial>([&](auto& s) {
                s.Init(data, _documentOnSmallDeskPoint.Get(), _documentOnLargDeskPoint.Get(),
                       _handCursorTemplate.Get(), _room.Get(), _entrantPoint.Get());
            });
            break;
        case TutorialType::DiscrepancyButton:
            step = AddStep<DiscrepancyButtonTutorial>([&](auto& s) {
                s.Init(data, _uITutrialButtonParentTemplate.Get(),
                       _otherColumnUITutrialButtonParentTemplate.Get());
            });
            break;
        case TutorialType::ArrestButton:
            step = AddStep<ArrestButtonTutorial>([&](auto& s) { s.Init(record); });
            break;
        case TutorialType::RefBook:
            step = AddStep<RefBookTutorial>(
                [&](auto& s) { s.Init(record, _refbook.Get(), PositionOf(_refbookTutorialPoint)); });
            break;
        case TutorialType::NextPersonButton:
            step = AddStep<NextPersonButtonTutorial>([&](auto& s) { s.Init(record); });
            break;
        case TutorialType::FingerPrintButton:
            step = AddStep<FingerPrintButtonTutorial>([&](auto& s) { s.Init(record); });
            break;
        case TutorialType::ScanButton:
            step = AddStep<ScanButtonTutorial>([&](auto& s) { s.Init(record); });
            break;
        default:
            Log::Error("tutorialType not found");
            HideInstruction();
            return nullptr;
    }
    step->StartTutorial();
    return step;
}

// Finishing the step lets the routine's WaitUntil return, and the routine then closes the chain
// itself. A skipped chain thus sends "_skip_tutorial" first and "_tutorial_finished" later.
void TutorialController::SkipTutorial() {
    // A press between two steps ends the chain as well: the next step never starts.
    if (_chainRunning) _skipTutorial = true;
    if (Tutorial* step = _curTutorial.Get()) {
        _skipTutorial = true;
        step->FinishTutorial();
    }
    HideInstruction();
    ShowSkipTutorialButton(false);
    SendTutorialEvent("_skip_tutorial", true);
}

// Days are 0-based, so days 0 to 4 are reported and day 5 is the first that is not.
void TutorialController::SendTutorialEvent(const char* what, bool everyService) const {
    const int day = Day();
    if (day > maxDayAllowedTutorialLog || _isTestingYourStory) return;
    IAnalyticsManager* analytics = FindSceneService<IAnalyticsManager>();
    if (!analytics) return;
    // Casual mode on day 2 gives "Casual_2_tutorial_started"; a story puts its own enum name in
    // front.
    const std::string name =
        (_isCasual ? std::string("Casual") : EnumName(_mainStoryName)) + "_" + std::to_string(day) + what;
    // Casual started and finished events go to the design and attribution logs only. Story events,
    // and the skip event in either mode, go through AllSDKLogDesignEvent.
    if (_isCasual && !everyService) {
        analytics->DesignAnalyticsLogDesignEvent(name);
        analytics->AttributionLogEvent(name);
    } else {
        analytics->AllSDKLogDesignEvent(name);
    }
}

}  // namespace vk
